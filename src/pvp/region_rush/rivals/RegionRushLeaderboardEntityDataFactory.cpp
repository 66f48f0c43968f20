/*
 * Gathers what one leaderboard car shows from a level, a colour skin id and the current stage's
 * config. The overload for a rival only unpacks its level and skin id, so both kinds of call share
 * one path.
 */
#include "pvp/region_rush/rivals/RegionRushLeaderboardEntityDataFactory.h"

#include "pvp/region_rush/rivals/IRegionRushSkins.h"
#include "pvp/region_rush/rivals/RegionRushLeaderboardData.h"
#include "pvp/region_rush/stages/RegionRushConfigWrapper.h"
#include "pvp/region_rush/stages/RegionRushStageController.h"

namespace brevok::RegionRush {

RegionRushLeaderboardEntityData RegionRushLeaderboardEntityDataFactory::Create(
    const RegionRushLeaderboardDataWrapper& bot) const {
    return Create(bot.Level(), bot.ColorSkinId());
}

RegionRushLeaderboardEntityData RegionRushLeaderboardEntityDataFactory::Create(
    int level, std::string_view colorSkinId) const {
    RegionRushLeaderboardEntityData data;
    data.Level = level;
    // The stage is looked up on each call, so data made before a stage change keeps the old level
    // count.
    data.MaxLevelInStage = _config.GetDataForStage(_stages.CurrentStageIndex()).LevelsInStage;
    // An id that names no skin (reported when the rivals loaded) keeps the white default.
    (void)_skins.TryGetAreaColor(colorSkinId, data.Color);
    return data;
}

}  // namespace brevok::RegionRush
