// Binds the trophy roads (TrophyRoadConfigs) as a single instance; handed to the quests' configs
// installer, which runs it after binding the collections.
#pragma once

#include <filesystem>

#include "platform/di/Installer.h"
#include "quests/trophy_road/config/TrophyRoadConfig.h"

namespace Dravik::Quests::TrophyRoad {

class TrophyRewardDataTypeRegistry;

class TrophyRoadConfigsInstaller final : public platform::di::IInstaller {
public:
    explicit TrophyRoadConfigsInstaller(TrophyRoadConfigs roads) : _roads(std::move(roads)) {}
    // Reads configs/trophy_roads.json under the assets root with the game's reward data types (a
    // missing or broken file is logged and gives no roads).
    [[nodiscard]] static TrophyRoadConfigsInstaller FromAssets(const std::filesystem::path& assetsRoot,
                                                               const TrophyRewardDataTypeRegistry& types);

    void InstallBindings(platform::di::Container& container) override;

private:
    TrophyRoadConfigs _roads;
};

}  // namespace Dravik::Quests::TrophyRoad
