// Live questions about a skin's next upgrade, for callers without a SkinData snapshot at hand (the
// skin filters, the ad modes, the badges): whether a next level exists and whether the fragments
// and the upgrade currency cover its price. No state; no lock test and no ad path.
#pragma once

#include "platform/di/Inject.h"
#include "skins/skin_system/FragmentsController.h"
#include "skins/skin_system/PlayerSkinsUpgradesController.h"

namespace brevok::Inventory {

class InventoryItemUpgradeAvailabilityService final {
public:
    using Inject = platform::di::Inject<Skins::PlayerSkinsUpgradesController&, Skins::FragmentsController&>;
    InventoryItemUpgradeAvailabilityService(Skins::PlayerSkinsUpgradesController& upgrades,
                                            Skins::FragmentsController& fragments)
        : _upgrades(upgrades), _fragments(fragments) {}
    InventoryItemUpgradeAvailabilityService(const InventoryItemUpgradeAvailabilityService&) = delete;
    InventoryItemUpgradeAvailabilityService& operator=(const InventoryItemUpgradeAvailabilityService&) =
        delete;

    // The level is below UpgradesMaxLevel - 1, the last level a skin reaches (so a skin whose
    // UpgradesMaxLevel is 0 or 1 never has one).
    [[nodiscard]] bool HasNextUpgrade(const Skins::BrevokSkin& skin) const;
    // The upgrade currency covers the next level's currency price; false without an upgrade currency.
    [[nodiscard]] bool IsUpgradeByCurrencyAvailable(const Skins::BrevokSkin& skin) const;
    // The skin's fragments cover the next level's fragment price.
    [[nodiscard]] bool IsUpgradeByFragmentsAvailable(const Skins::BrevokSkin& skin) const;
    // A next level exists and both parts of its price are held.
    [[nodiscard]] bool IsUpgradeAvailable(const Skins::BrevokSkin& skin) const;

private:
    Skins::PlayerSkinsUpgradesController& _upgrades;
    Skins::FragmentsController& _fragments;
};

}  // namespace brevok::Inventory
