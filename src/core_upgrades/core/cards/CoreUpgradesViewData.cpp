/*
 * Looks a card's record up by type with a linear scan, which suits the handful of cards on the
 * screen.
 */
#include "core_upgrades/core/cards/CoreUpgradesViewData.h"

#include <string>

#include "platform/core/Log.h"

namespace brevok::CoreUpgrades {

const CoreUpgradeData& CoreUpgradesViewData::GetUpgradeData(app::EUpgradeType upgradeType) const {
    for (const CoreUpgradeData& upgrade : _upgrades) {
        if (upgrade.UpgradeType == upgradeType) {
            return upgrade;
        }
    }
    platform::Log::Error("CoreUpgradesViewData", "GetUpgradeData",
                         "no card data of upgrade type " + std::to_string(static_cast<int>(upgradeType)));
    // Each miss reuses this one slot, so a reference returned for an earlier miss then shows the
    // new type.
    _missing = CoreUpgradeData{};
    _missing.UpgradeType = upgradeType;
    return _missing;
}

}  // namespace brevok::CoreUpgrades
