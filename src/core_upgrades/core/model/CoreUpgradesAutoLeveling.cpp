/*
 * Works out how many levels each lagging upgrade type needs to catch up with the leading one. The
 * leader's level gives a stage, the stage gives a minimum level, and each other type's shortfall
 * becomes a delta for the caller to apply.
 */
#include "core_upgrades/core/model/CoreUpgradesAutoLeveling.h"

#include "core_upgrades/core/config/CoreUpgradesConfigWrapper.h"
#include "core_upgrades/core/model/CoreUpgradesStageEvaluator.h"
#include "skins/upgrades/UpgradesController.h"

namespace brevok::CoreUpgrades {

std::pair<app::EUpgradeType, int> CoreUpgradesAutoLeveling::GetHighestUpgrade() const {
    std::pair<app::EUpgradeType, int> highest{app::EUpgradeType::None, 0};
    for (app::EUpgradeType type : _configWrapper.UpgradeTypes()) {
        const int level = _upgradesController.GetPlayerUpgradeLevel(type);
        // The None test admits the first type even at level 0; the strict comparison keeps the
        // earlier type on ties.
        if (highest.first == app::EUpgradeType::None || level > highest.second) {
            highest = {type, level};
        }
    }
    return highest;
}

int CoreUpgradesAutoLeveling::GetMinLevelForStage(int stageNumber) const {
    // Stages count from 0 and levels from 1: with 10 upgrades per stage, stage 0 starts at level 1
    // and stage 2 at 21.
    return stageNumber * _configWrapper.MaxUpgradesPerStage() + 1;
}

CoreUpgradesLevelDeltas CoreUpgradesAutoLeveling::TryUpgradeToHighestStage() const {
    CoreUpgradesLevelDeltas deltas;
    const auto [highestType, highestLevel] = GetHighestUpgrade();
    if (highestType == app::EUpgradeType::None) {
        return deltas;
    }
    const int minLevel = GetMinLevelForStage(_stageEvaluator.GetStageNumberFromLevel(highestLevel));
    for (app::EUpgradeType type : _configWrapper.UpgradeTypes()) {
        if (type == highestType) {
            continue;
        }
        const int delta = minLevel - _upgradesController.GetPlayerUpgradeLevel(type);
        // Levels are never lowered: with a minimum of 21, a type at 18 gets 3 and one at 22 gets
        // nothing.
        if (delta >= 1) {
            deltas.emplace_back(type, delta);
        }
    }
    return deltas;
}

}  // namespace brevok::CoreUpgrades
