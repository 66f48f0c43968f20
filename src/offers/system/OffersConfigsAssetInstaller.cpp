/*
 * Loads offer configs from files into one shared list and binds that list and the repository in
 * the container.
 */
#include "offers/system/OffersConfigsAssetInstaller.h"

#include "offers/system/OfferConfigFile.h"
#include "offers/system/OffersRepository.h"
#include "platform/di/Container.h"

namespace brevok::OfferSystem {

OffersConfigsAssetInstaller OffersConfigsAssetInstaller::FromFiles(
    const std::filesystem::path& folder, const std::vector<std::string>& files,
    const OfferConfig::ConditionMaker& makeCondition) {
    std::vector<OfferConfig> configs;
    for (const std::string& file : files) {
        const std::filesystem::path path = folder / file;
        // The list keeps the order of files, and a file named twice is loaded twice. An absolute
        // name replaces folder, as the path operator does.
        configs.push_back(OfferConfig::Load(ReadOfferConfigFile(path), path.string(), makeCondition));
    }
    return OffersConfigsAssetInstaller(std::move(configs));
}

void OffersConfigsAssetInstaller::InstallBindings(platform::di::Container& container) {
    // The lambda copies the shared pointer, not the list, so the list outlives this installer and
    // changes made through Configs() reach whoever resolved it.
    container.Bind<std::vector<OfferConfig>>()
        .FromMethod(
            [configs = _configs](platform::di::Container&) -> std::vector<OfferConfig>& { return *configs; })
        .AsSingle();
    container.Bind<OffersRepository>().AsSingle();
}

}  // namespace brevok::OfferSystem
