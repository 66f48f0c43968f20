/*
 * Supplies upgrade levels and values for the neutral buildings and bots of the battle held in the
 * battle context. Levels follow from the level number stored in the launch setup, while values
 * combine the shared upgrade configuration with the mission's own factors. Both methods read the
 * held setup on each call and keep nothing between calls.
 */
#include "daily/operations/providers/DailyOperationsUpgradesModeProvider.h"

#include <stdexcept>

#include "daily/operations/gameplay/DailyOperationsBattleContext.h"
#include "skins/upgrades/UpgradesConfigs.h"

namespace brevok::App::DailyOperations::Gameplay {

int DailyOperationsUpgradesModeProvider::GetUpgradeLevel(app::PlayerType owner, app::EUpgradeType type) {
    if (owner == app::PlayerType::Player) {
        throw std::logic_error(
            "DailyOperationsUpgradesModeProvider->GetUpgradeLevel: player owner should be resolved by "
            "UpgradesController");
    }
    const int levelNumber = _battleContext.CurrentSetupRef().GeneratedFromAbsoluteLevelNum;
    return owner == app::PlayerType::Neutral ? _upgradesConfigs.GetNeutralUpgradeLevel(type, levelNumber)
                                             : _upgradesConfigs.GetBotUpgradeLevel(type, levelNumber);
}

float DailyOperationsUpgradesModeProvider::GetUpgradeValue(app::PlayerType owner, app::EUpgradeType type,
                                                           int level) {
    if (owner == app::PlayerType::Player) {
        throw std::logic_error(
            "DailyOperationsUpgradesModeProvider->GetUpgradeValue: player owner should be resolved by "
            "UpgradesController");
    }
    const DailyOperationsBattleSetupData& setup = _battleContext.CurrentSetupRef();
    // Every owner that gets this far and is not Neutral takes the bots' factors, as in
    // GetUpgradeLevel.
    const Gameplays::UpgradesStageData& factors =
        owner == app::PlayerType::Neutral ? setup.Neutral.Upgrades : setup.Bots.Upgrades;
    float factor = 1.0f;
    if (!factors.TryGetUpgradeValue(type, factor)) {
        // Set again because a failed look-up may have written to factor.
        factor = 1.0f;
    }
    // A configured value of 50 with a mission factor of 1.2 gives 60; without a factor it stays
    // 50.
    return _upgradesConfigs.GetUpgradeValue(type, level) * factor;
}

}  // namespace brevok::App::DailyOperations::Gameplay
