/*
 * Loads the collections file and offers the result to the container. FromAssets reads and parses
 * the file, turns it into configs, and keeps the trophy-road installer on success and failure
 * alike. InstallBindings then registers what was kept, so the file is not read again at binding
 * time.
 */
#include "quests/library/config/QuestsConfigsAssetInstaller.h"

#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/store/Json.h"
#include "quests/library/config/QuestsConfigFile.h"

namespace Dravik::Quests {

QuestsConfigsAssetInstaller QuestsConfigsAssetInstaller::FromAssets(
    const std::filesystem::path& assetsRoot, const QuestDataTypeRegistry& types,
    std::shared_ptr<platform::di::IInstaller> trophyRoadConfigs) {
    const std::string source = (assetsRoot / "configs" / "quests.json").string();
    std::ifstream file(source, std::ios::binary);
    // Stands as the logged reason when the stream does not open, since TryRead is then never
    // reached.
    std::string reason = "the file cannot be read";
    nlohmann::json json;
    if (file) {
        std::ostringstream text;
        text << file.rdbuf();
        if (platform::Json::TryRead(text.str(), json, reason) && json.is_object()) {
            return {QuestsConfigFile::Load(json, source, types), std::move(trophyRoadConfigs)};
        }
        if (reason.empty()) {
            reason = "it is not a JSON object";
        }
    }
    platform::Log::Error("QuestsConfigsAssetInstaller", "FromAssets",
                         source + ": " + reason + "; no collections");
    return {QuestsCollectionConfigs(), std::move(trophyRoadConfigs)};
}

void QuestsConfigsAssetInstaller::InstallBindings(platform::di::Container& container) {
    // The factory captures its own copy of the configs, so it does not depend on this installer
    // still existing when it runs.
    container.Bind<QuestsCollectionConfigs>()
        .FromFactory([collections = _questsCollections](platform::di::Container&) {
            return std::make_unique<QuestsCollectionConfigs>(collections);
        })
        .AsSingle();
    // A null installer is allowed and simply adds no trophy-road bindings.
    if (_trophyRoadConfigs != nullptr) {
        _trophyRoadConfigs->InstallBindings(container);
    }
}

}  // namespace Dravik::Quests
