/*
 * Builds the trophy road's list of installers afresh on each call, taking the settings of the last
 * two from the assets folder while the list is made.
 */
#include "quests/game/rewards/GameTrophyRoadModules.h"

#include "quests/game/rewards/TrophyRewardBehaviours.h"
#include "quests/game/rewards/TrophyRoadRewardIssueAssetInstaller.h"
#include "quests/trophy_road/tooltips/TrophyRoadTooltipAssetInstaller.h"

namespace brevok::Quests::TrophyRoad {

std::vector<std::shared_ptr<Dravik::Quests::TrophyRoad::BaseTrophyRoadAssetInstaller>> GameTrophyRoadModules(
    const std::filesystem::path& assetsRoot) {
    // The reward hand-out config is read here, once per call, and kept in its installer, so a file
    // changed later has no effect on a list already returned.
    return {
        std::make_shared<Rewards::CurrencyTrophyRoadAssetInstaller>(),
        std::make_shared<Rewards::CurrencyByLevelTrophyRoadAssetInstaller>(),
        std::make_shared<Rewards::SkinsBoosterTrophyRoadAssetInstaller>(),
        std::make_shared<TrophyRoadRewardIssueAssetInstaller>(
            TrophyRoadRewardIssueConfig::FromAssets(assetsRoot)),
        std::make_shared<Dravik::Quests::Tooltips::TrophyRoadTooltipAssetInstaller>(
            Dravik::Quests::Tooltips::TrophyRoadTooltipAssetInstaller::FromAssets(assetsRoot)),
    };
}

}  // namespace brevok::Quests::TrophyRoad
