/*
 * Loads the road file when the installer is made and binds a copy of the result as a single
 * instance. A file that cannot be opened, does not parse or has no object at its root ends in one
 * logged error and an installer without roads, so the binding can be made either way.
 */
#include "quests/trophy_road/config/TrophyRoadConfigsInstaller.h"

#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/store/Json.h"
#include "quests/trophy_road/config/TrophyRoadConfigsFile.h"

namespace Dravik::Quests::TrophyRoad {

TrophyRoadConfigsInstaller TrophyRoadConfigsInstaller::FromAssets(const std::filesystem::path& assetsRoot,
                                                                  const TrophyRewardDataTypeRegistry& types) {
    const std::string source = (assetsRoot / "configs" / "trophy_roads.json").string();
    // Binary mode hands the bytes to the parser without newline translation.
    std::ifstream file(source, std::ios::binary);
    std::string reason = "the file cannot be read";
    nlohmann::json json;
    if (file) {
        std::ostringstream text;
        text << file.rdbuf();
        if (platform::Json::TryRead(text.str(), json, reason) && json.is_object()) {
            return TrophyRoadConfigsInstaller(TrophyRoadConfigsFile::Load(json, source, types));
        }
        if (reason.empty()) {
            reason = "it is not a JSON object";
        }
    }
    platform::Log::Error("TrophyRoadConfigsInstaller", "FromAssets",
                         source + ": " + reason + "; no trophy roads");
    return TrophyRoadConfigsInstaller(TrophyRoadConfigs());
}

void TrophyRoadConfigsInstaller::InstallBindings(platform::di::Container& container) {
    // The lambda holds its own copy of the roads, so the factory does not depend on the installer
    // staying alive.
    container.Bind<TrophyRoadConfigs>()
        .FromFactory(
            [roads = _roads](platform::di::Container&) { return std::make_unique<TrophyRoadConfigs>(roads); })
        .AsSingle();
}

}  // namespace Dravik::Quests::TrophyRoad
