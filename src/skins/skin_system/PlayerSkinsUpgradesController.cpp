/*
 * Reads and changes skin levels through a cache in front of the settings store, and prices the
 * next upgrade from the current level. The controller goes through the data provider for every
 * level, so cache and store stay in step.
 */
#include "skins/skin_system/PlayerSkinsUpgradesController.h"

#include <algorithm>

#include "platform/store/ISettingsStore.h"

namespace brevok::Skins {

int PlayerSkinsUpgradesDataProvider::GetLevel(std::string_view skinId) {
    if (auto found = _levels.find(skinId); found != _levels.end()) {
        return found->second;
    }
    // A missing level is cached as 1 but not written back. The key must be built before id is
    // moved into the map.
    std::string id(skinId);
    const int level = _store.GetInt("skin_upgrade_level_" + id, 1);
    _levels.emplace(std::move(id), level);
    return level;
}

void PlayerSkinsUpgradesDataProvider::SetLevel(std::string_view skinId, int level) {
    if (auto found = _levels.find(skinId); found != _levels.end()) {
        found->second = level;
    } else {
        _levels.emplace(std::string(skinId), level);
    }
    _store.SetInt("skin_upgrade_level_" + std::string(skinId), level);
}

Quenby::Currencies::Currency* PlayerSkinsUpgradesController::UpgradeCurrency() {
    // A separate flag is needed because nullptr is a valid outcome that must also be remembered.
    if (!_currencyChosen) {
        _currencyChosen = true;
        _upgradeCurrency = _supply.IsEnabled() ? _supply.GetCurrency() : _currencies.GetCurrency("Soft");
    }
    return _upgradeCurrency;
}

SkinUpgradePriceData PlayerSkinsUpgradesController::GetUpgradePriceData(const BrevokSkin& skin) {
    const int level = GetLevel(skin);
    Quenby::Currencies::Currency* currency = UpgradeCurrency();
    // Without a currency the id is empty, yet both prices are still filled in.
    return {currency != nullptr ? currency->Id() : std::string(), _prices.GetSoftPrice(skin, level),
            _prices.GetFragmentsPrice(skin, level)};
}

int PlayerSkinsUpgradesController::Upgrade(const BrevokSkin& skin) {
    const int level = GetLevel(skin) + 1;
    _levels.SetLevel(skin.Id(), level);
    Upgraded.Invoke(skin, level);
    return level;
}

int PlayerSkinsUpgradesController::Downgrade(const BrevokSkin& skin) {
    // The floor is 0, below the default level of 1; at 0 the level is still written and Upgraded
    // still raised.
    const int level = std::max(GetLevel(skin) - 1, 0);
    _levels.SetLevel(skin.Id(), level);
    Upgraded.Invoke(skin, level);
    return level;
}

}  // namespace brevok::Skins
