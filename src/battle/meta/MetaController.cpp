/*
 * Sends every overload to the GetStatValue that takes a level, the one place with the formula; the
 * others only fill in the current level or the player as owner. No result is kept here, so each
 * call asks the controllers again.
 */
#include "battle/meta/MetaController.h"

#include "battle/stats/IRoleStatsController.h"
#include "battle/stats/IUpgradeValuesController.h"

namespace brevok::Gameplays {

using app::EUpgradeType;
using app::PlayerType;

float MetaController::GetStatValue(PlayerType owner, EUpgradeType type) {
    return GetStatValue(owner, type, _upgradesController.GetUpgradeLevel(owner, type));
}

float MetaController::GetStatValue(PlayerType owner, EUpgradeType type, int upgradeLevel) {
    const float value = _upgradesController.GetUpgradeValue(owner, type, upgradeLevel);
    if (owner == PlayerType::Neutral) {
        return value;
    }
    // With an upgrade value of 12 at this level, 2 at level 1 and an active role stat of 0.5, the
    // result is 12 + 0.5 * 2 = 13.
    return value + _roleStatsController.GetActiveStatValue(owner, type) *
                       _upgradesController.GetUpgradeValue(owner, type, 1);
}

float MetaController::GetPlayerStatValue(EUpgradeType type) {
    return GetStatValue(PlayerType::Player, type);
}

float MetaController::GetPlayerStatValue(EUpgradeType type, int upgradeLevel) {
    return GetStatValue(PlayerType::Player, type, upgradeLevel);
}

// The level is not capped here, so a player at the top level asks for one beyond it.
float MetaController::GetPlayerNextStatValue(EUpgradeType type) {
    return GetPlayerStatValue(type, _upgradesController.GetUpgradeLevel(PlayerType::Player, type) + 1);
}

}  // namespace brevok::Gameplays
