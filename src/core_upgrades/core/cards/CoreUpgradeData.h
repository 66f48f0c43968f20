// One core-upgrade card as the screen shows it: built by CoreUpgradesDataFactory on every refresh
// and never changed afterwards. A plain value.
#pragma once

#include "app/types/EUpgradeType.h"
#include "core_upgrades/core/cards/ECoreUpgradeCardState.h"

namespace brevok::CoreUpgrades {

struct CoreUpgradeData {
    app::EUpgradeType UpgradeType = app::EUpgradeType::None;
    ECoreUpgradeCardState CardState = ECoreUpgradeCardState::NONE;
    // Index inside the current stage: 0 at the stage's first level, m at its cap.
    int Level = 0;
    // The player's stat value of the type now.
    float CurrentEffectValue = 0.0f;
    // The stat gained since the type's stage began.
    float UpgradeEffectValue = 0.0f;
    // Soft-currency price of the next level.
    int UpgradeCost = 0;
    bool IsMiniShopAvailable = false;

    friend bool operator==(const CoreUpgradeData&, const CoreUpgradeData&) = default;
};

}  // namespace brevok::CoreUpgrades
