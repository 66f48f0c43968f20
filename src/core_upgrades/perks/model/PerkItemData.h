// One perk of a perk row: one step of one upgrade type, from the row's level to the next. A value
// record, copied whole.
#pragma once

#include "app/types/EUpgradeType.h"

namespace brevok::CoreUpgrades::Perks {

struct PerkItemData {
    app::EUpgradeType UpgradeType = app::EUpgradeType::None;
    // The "Soft" price of this step.
    float SoftPrice = 0.0f;
    // The row's level, shown as the level number.
    int Level = 0;
    // The upgrade value after the step (at Level + 1).
    float StatValue = 0.0f;
    // The player's level of the type is at least Level + 1.
    bool IsBought = false;
    // The type's next step, below the gate.
    bool IsTargetToUnlock = false;
    // The player holds at least SoftPrice of "Soft".
    bool IsUpgradeBySoftAvailable = false;
    // An interstitial ad is available now.
    bool IsUpgradeByAdsAvailable = false;
};

}  // namespace brevok::CoreUpgrades::Perks
