// What one car of the leaderboard shows: its level, the stage's level count and its colour (the
// area colour of its colour skin; white when the id names no skin).
#pragma once

#include <string_view>

#include "platform/di/Inject.h"
#include "platform/render/Color.h"

namespace brevok::RegionRush {

class RegionRushLeaderboardDataWrapper;
class RegionRushConfigWrapper;
class RegionRushStageController;
class IRegionRushSkins;

struct RegionRushLeaderboardEntityData {
    int Level = 0;
    int MaxLevelInStage = 1;
    platform::Color Color;
};

class RegionRushLeaderboardEntityDataFactory final {
public:
    using Inject = platform::di::Inject<const RegionRushConfigWrapper&, const RegionRushStageController&,
                                        const IRegionRushSkins&>;
    RegionRushLeaderboardEntityDataFactory(const RegionRushConfigWrapper& config,
                                           const RegionRushStageController& stages,
                                           const IRegionRushSkins& skins)
        : _config(config), _stages(stages), _skins(skins) {}

    [[nodiscard]] RegionRushLeaderboardEntityData Create(const RegionRushLeaderboardDataWrapper& bot) const;
    [[nodiscard]] RegionRushLeaderboardEntityData Create(int level, std::string_view colorSkinId) const;

private:
    const RegionRushConfigWrapper& _config;
    const RegionRushStageController& _stages;
    const IRegionRushSkins& _skins;
};

}  // namespace brevok::RegionRush
