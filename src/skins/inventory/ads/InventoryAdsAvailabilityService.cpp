/*
 * Combines the ads switch, the mini store's precedence, the ads' readiness and the "Skipit"
 * balance into one availability value. Change handlers lead to Evaluate, which compares the fresh
 * value with the last one announced. The public queries compute their answer at each call and do
 * not read that stored value.
 */
#include "skins/inventory/ads/InventoryAdsAvailabilityService.h"

#include "economy/currencies/CurrencyManager.h"
#include "skins/inventory/InventoryItemUpgradeController.h"
#include "skins/upgrades/UpgradeItemDataProvider.h"

namespace brevok::Inventory {

InventoryAdsAvailabilityService::InventoryAdsAvailabilityService(
    IInventoryRewardedAds& adsRewardsService, IInventorySkipits& skipitProvider,
    MiniShop::IMiniShopPopupController& miniShopPopupController,
    InventoryItemUpgradeController& upgrades, Quenby::Currencies::CurrencyManager& currencies)
    : _adsRewardsService(adsRewardsService),
      _skipitProvider(skipitProvider),
      _miniShopPopupController(miniShopPopupController),
      _upgrades(upgrades),
      _currencies(currencies) {}

void InventoryAdsAvailabilityService::Initialize() {
    _adsChanged = _adsRewardsService.AvailabilityChanged.Subscribe([this](bool) { Evaluate(); });
    _skipitCurrency = _currencies.GetCurrency(SkipitCurrencyId);
    // Without this currency only the ads' readiness triggers later evaluations; Dispose makes the
    // same null test.
    if (_skipitCurrency != nullptr) {
        _skipitChanged =
            _skipitCurrency->Changed.Subscribe([this](Quenby::Currencies::Currency&, double) { Evaluate(); });
    }
    // The event can be raised from here even when the value is false, so a listener that
    // subscribes later misses this first announcement and has to ask for the value itself.
    Evaluate();
}

void InventoryAdsAvailabilityService::Dispose() {
    _adsRewardsService.AvailabilityChanged.Unsubscribe(_adsChanged);
    _adsChanged = 0;
    if (_skipitCurrency != nullptr) {
        _skipitCurrency->Changed.Unsubscribe(_skipitChanged);
        _skipitChanged = 0;
    }
}

bool InventoryAdsAvailabilityService::IsMiniStoreShownInsteadOfAds() const {
    if (!_miniShopPopupController.IsOpenMiniStoreInsteadOfAds()) {
        return false;
    }
    // Asked only here, so the upgrade currency is not chosen before it has to be.
    Quenby::Currencies::Currency* currency = _upgrades.UpgradeCurrency();
    // With no upgrade currency, or one the mini store does not sell, the answer is false and ads
    // keep their place.
    return currency != nullptr && _miniShopPopupController.IsAvailableForCurrency(currency->Id());
}

bool InventoryAdsAvailabilityService::IsAdsPathEnabled() const {
    return _adsRewardsService.IsEnabled() && !IsMiniStoreShownInsteadOfAds();
}

bool InventoryAdsAvailabilityService::IsAdsPathAvailable() const {
    // With ads enabled, no ad ready and a "Skipit" to spend the path is available; with ads
    // disabled a "Skipit" does not open it.
    return IsAdsPathEnabled() && (_adsRewardsService.IsAvailable() || _skipitProvider.CanSpend());
}

void InventoryAdsAvailabilityService::Evaluate() {
    const bool available = IsAdsPathAvailable();
    // An empty optional counts as a difference: evaluations of false, false, true raise the event
    // at the first and the third.
    if (_lastAvailability.has_value() && *_lastAvailability == available) {
        return;
    }
    // Stored before the event, so a listener whose action leads back here is compared with the new
    // value and does not cause a second announcement of it.
    _lastAvailability = available;
    AvailabilityChanged.Invoke(available);
}

}  // namespace brevok::Inventory
