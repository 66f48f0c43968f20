/*
 * Compares a skin's level and its next prices with the balances held at the moment of each call.
 */
#include "skins/inventory/InventoryItemUpgradeAvailabilityService.h"

namespace brevok::Inventory {

bool InventoryItemUpgradeAvailabilityService::HasNextUpgrade(const Skins::BrevokSkin& skin) const {
    // With UpgradesMaxLevel 5, level 3 gives 3 < 4 and true, while level 4 gives false.
    return _upgrades.GetLevel(skin) < skin.UpgradesMaxLevel() - 1;
}

bool InventoryItemUpgradeAvailabilityService::IsUpgradeByCurrencyAvailable(
    const Skins::BrevokSkin& skin) const {
    Quenby::Currencies::Currency* currency = _upgrades.UpgradeCurrency();
    return currency != nullptr && currency->IsEnough(_upgrades.GetCurrencyPrice(skin));
}

bool InventoryItemUpgradeAvailabilityService::IsUpgradeByFragmentsAvailable(
    const Skins::BrevokSkin& skin) const {
    return _fragments.IsEnough(skin.Id(), _upgrades.GetFragmentsPrice(skin));
}

bool InventoryItemUpgradeAvailabilityService::IsUpgradeAvailable(const Skins::BrevokSkin& skin) const {
    // The level test runs first, so at the last level no price is asked for.
    return HasNextUpgrade(skin) && IsUpgradeByFragmentsAvailable(skin) && IsUpgradeByCurrencyAvailable(skin);
}

}  // namespace brevok::Inventory
