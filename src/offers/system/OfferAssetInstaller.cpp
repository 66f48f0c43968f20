/*
 * Loads one offer's UI config from a JSON record and binds it as a single shared instance.
 * FromFile builds the installer, and InstallBindings later registers the config.
 */
#include "offers/system/OfferAssetInstaller.h"

#include <memory>

#include "offers/system/OfferConfigFile.h"
#include "platform/di/Container.h"
#include "platform/store/JsonRecordReader.h"

namespace brevok::OfferSystem {

void OfferAssetInstaller::InstallBindings(platform::di::Container& container) {
    // The container keeps its own copy, so the installer may go once bindings are made.
    container.Bind<IOfferUIConfig>()
        .FromFactory([config = _uiConfig](platform::di::Container&) -> std::unique_ptr<IOfferUIConfig> {
            // Copies the captured config, so the factory's own value stays intact.
            return std::make_unique<OfferUIConfig>(config);
        })
        .AsSingle();
    // Runs last, so a derived installer adds its bindings after IOfferUIConfig is registered.
    InternalInstallBindings(container);
}

OfferAssetInstaller OfferAssetInstaller::FromFile(const std::filesystem::path& path) {
    const nlohmann::json record = ReadOfferConfigFile(path);
    platform::JsonRecordReader reader(record, path.string(), "OfferAssetInstaller");
    return OfferAssetInstaller(OfferUIConfig::Load(reader.Child("ui_config"), path.string()));
}

}  // namespace brevok::OfferSystem
