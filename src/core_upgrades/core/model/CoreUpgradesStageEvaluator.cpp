/*
 * Derives stages from live player levels and the configured stage size on each call and caches
 * nothing, so one type's upgrade can change the stage reported for another type's level.
 */
#include "core_upgrades/core/model/CoreUpgradesStageEvaluator.h"

#include <algorithm>
#include <limits>

#include "core_upgrades/core/StageMath.h"
#include "core_upgrades/core/config/CoreUpgradesConfigWrapper.h"
#include "skins/upgrades/UpgradesController.h"

namespace brevok::CoreUpgrades {

int CoreUpgradesStageEvaluator::MaxUpgradesPerStage() const {
    return _configWrapper.MaxUpgradesPerStage();
}

int CoreUpgradesStageEvaluator::GetLevel(app::EUpgradeType type) const {
    return _upgradesController.GetPlayerUpgradeLevel(type);
}

int CoreUpgradesStageEvaluator::GetCurrentStageNumber() const {
    const auto& types = _configWrapper.UpgradeTypes();
    // Without this, the INT_MAX starting value would be taken for a level and give a huge stage.
    if (types.empty()) {
        return 0;
    }
    int lowest = std::numeric_limits<int>::max();
    for (app::EUpgradeType type : types) {
        lowest = std::min(lowest, GetLevel(type));
    }
    // With m = 5, levels 6, 7 and 11 give (6 - 1) div 5 = stage 1; the slowest type holds the
    // others back.
    return Div(lowest - 1, MaxUpgradesPerStage());
}

int CoreUpgradesStageEvaluator::GetStageNumberFromLevel(int level) const {
    const int m = MaxUpgradesPerStage();
    const int quotient = Div(level - 1, m);
    // A remainder puts the level inside a stage: level 8 with m = 5 gives 7 div 5 = 1, remainder
    // 2, so stage 1.
    if (Rem(level - 1, m) > 0) {
        return quotient;
    }
    // A level on a boundary belongs to two stages. With m = 5, level 6 has quotient 1: it is the
    // cap of stage 0 while the current stage is 0, and the first level of stage 1 afterwards.
    return GetCurrentStageNumber() < quotient ? quotient - 1 : quotient;
}

int CoreUpgradesStageEvaluator::GetIndexInStage(int level, int stageNumber) const {
    return level - stageNumber * MaxUpgradesPerStage() - 1;
}

int CoreUpgradesStageEvaluator::GetIndexInStage(app::EUpgradeType type) const {
    const int level = GetLevel(type);
    return GetIndexInStage(level, GetStageNumberFromLevel(level));
}

int CoreUpgradesStageEvaluator::GetFirstUpgradeIndexInStage(int stageNumber) const {
    return stageNumber * MaxUpgradesPerStage();
}

// Equals the first index of the next stage, since neighbouring stages share that level: with m =
// 5, stage 0 ends at index 5 and stage 1 starts there.
int CoreUpgradesStageEvaluator::GetLastUpgradeIndexInStage(int stageNumber) const {
    return stageNumber * MaxUpgradesPerStage() + MaxUpgradesPerStage();
}

bool CoreUpgradesStageEvaluator::IsMaxLevelInStage(int level) const {
    return level - 1 >= (GetCurrentStageNumber() + 1) * MaxUpgradesPerStage();
}

bool CoreUpgradesStageEvaluator::IsLevelCapInStageReached(app::EUpgradeType type) const {
    return IsMaxLevelInStage(GetLevel(type));
}

}  // namespace brevok::CoreUpgrades
