/*
 * Converts between ranks, per-type levels and stages by multiplying or dividing by the number of
 * configured types, and leaves the stage rules to the stage evaluator.
 */
#include "core_upgrades/core/model/CoreUpgradesRankEvaluator.h"

#include "core_upgrades/core/StageMath.h"
#include "core_upgrades/core/config/CoreUpgradesConfigWrapper.h"
#include "core_upgrades/core/model/CoreUpgradesStageEvaluator.h"
#include "skins/upgrades/UpgradeItemDataProvider.h"

namespace brevok::CoreUpgrades {

int CoreUpgradesRankEvaluator::GetCurrentRank() const {
    const auto& types = _configWrapper.UpgradeTypes();
    int sum = 0;
    for (app::EUpgradeType type : types) {
        sum += _upgradeItemDataProvider.GetLevel(type);
    }
    // Levels start at 1, so one is taken off per type: levels 3, 2 and 2 give 7 - 3 = rank 4.
    return sum - static_cast<int>(types.size());
}

int CoreUpgradesRankEvaluator::GetRankFromLevel(int level) const {
    return level * static_cast<int>(_configWrapper.UpgradeTypes().size());
}

int CoreUpgradesRankEvaluator::GetLowestRankForStage(int stageNumber) const {
    return GetRankFromLevel(stageNumber * _configWrapper.MaxUpgradesPerStage());
}

int CoreUpgradesRankEvaluator::GetHighestRankForStage(int stageNumber) const {
    // One below the next stage's first rank: with N = 3 and m = 5, stage 0 gives 5 * 3 - 1 = 14
    // and stage 1 starts at 15.
    return GetRankFromLevel(_stageEvaluator.GetLastUpgradeIndexInStage(stageNumber)) - 1;
}

int CoreUpgradesRankEvaluator::GetStageForRank(int rank) const {
    return _stageEvaluator.GetStageNumberFromLevel(
        Div(rank, static_cast<int>(_configWrapper.UpgradeTypes().size())));
}

}  // namespace brevok::CoreUpgrades
