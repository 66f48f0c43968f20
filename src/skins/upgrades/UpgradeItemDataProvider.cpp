/*
 * Gathers what an upgrade card shows from the battle's stats, the upgrade controller, the player's
 * own levels and the currency manager. CreateDataFor works out the price first and then whether
 * "Soft" covers it; the ad option is decided separately. Nothing is kept between calls, so a
 * record must be rebuilt after a level or balance changes.
 */
#include "skins/upgrades/UpgradeItemDataProvider.h"

#include "app/types/PlayerType.h"
#include "battle/meta/MetaController.h"
#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "skins/upgrades/PlayerUpgradesDataProvider.h"
#include "skins/upgrades/UpgradesController.h"

namespace brevok::Skins::Upgrades {

UpgradeItemData UpgradeItemDataProvider::CreateDataFor(app::EUpgradeType type) {
    UpgradeItemData data;
    data.UpgradeType = type;
    data.CurrentValue = _metaController.GetStatValue(app::PlayerType::Player, type);
    data.NextValue = _metaController.GetPlayerNextStatValue(type);
    // The fixed level 1 makes this the starting value, whatever level the player has reached.
    data.BaseValue = _upgradesController.GetUpgradeValue(app::PlayerType::Player, type, 1);
    data.Level = GetLevel(type);
    data.SoftPrice = GetCost(type);
    data.IsUpgradeBySoftAvailable = IsEnough(data.SoftPrice);
    // The ads gate overrides the shop. When the mini store opens in place of ads, the ad option is
    // offered only if that store is not available for "Soft".
    if (!_adsRewardsService.IsEnabled()) {
        data.IsUpgradeByAdsAvailable = false;
    } else if (_miniShopPopupController.IsOpenMiniStoreInsteadOfAds()) {
        data.IsUpgradeByAdsAvailable = !_miniShopPopupController.IsAvailableForCurrency(CURRENCY_KEY);
    } else {
        data.IsUpgradeByAdsAvailable = true;
    }
    return data;
}

int UpgradeItemDataProvider::GetLevel(app::EUpgradeType type) {
    return _upgradesController.GetUpgradeLevel(app::PlayerType::Player, type);
}

int UpgradeItemDataProvider::GetCost(app::EUpgradeType type) {
    return _playerUpgradesDataProvider.GetNextUpgradeCost(type);
}

bool UpgradeItemDataProvider::CanBeUpgradedByCurrency(app::EUpgradeType type) {
    return IsEnough(GetCost(type));
}

bool UpgradeItemDataProvider::IsEnough(int price) {
    Quenby::Currencies::Currency* soft = _currencyManager.GetCurrency(CURRENCY_KEY);
    return soft != nullptr && soft->IsEnough(price);
}

}  // namespace brevok::Skins::Upgrades
