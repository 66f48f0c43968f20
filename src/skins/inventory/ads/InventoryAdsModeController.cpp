/*
 * Hands each question to one strategy and turns two signals, a started upgrade and a changed
 * currency amount, into StrategyUpdated when the strategy reports that its answers changed.
 * Strategy() is the single place that creates the strategy, and it starts the currency
 * subscription in the same step. A question from outside or an upgrade that starts first can
 * therefore trigger both.
 */
#include "skins/inventory/ads/InventoryAdsModeController.h"

#include "economy/currencies/Currency.h"
#include "skins/inventory/InventoryItemUpgradeController.h"
#include "skins/inventory/ads/InventoryAdsModeStrategyFactory.h"

namespace brevok::Inventory {

InventoryAdsModeController::InventoryAdsModeController(InventoryAdsModeStrategyFactory& factory,
                                                       InventoryConfig& config,
                                                       InventoryItemUpgradeController& upgrades)
    : _factory(factory), _config(config), _upgrades(upgrades) {}

InventoryAdsModeController::~InventoryAdsModeController() = default;

void InventoryAdsModeController::Initialize() {
    _upgradeStarted = _upgrades.UpgradeStarted.Subscribe(
        [this](const Skins::BrevokSkin& skin, app::ECostType costType) { OnUpgradeStarted(skin, costType); });
}

void InventoryAdsModeController::Dispose() {
    // A later call to Strategy() can still create a strategy and answer, but this flag keeps it
    // from adding a currency subscription that nothing would remove.
    _isDisposed = true;
    _upgrades.UpgradeStarted.Unsubscribe(_upgradeStarted);
    _upgradeStarted = 0;
    // Null when Strategy() has not run or found no upgrade currency; there is then no currency
    // subscription to remove.
    if (_upgradeCurrency != nullptr) {
        _upgradeCurrency->Changed.Unsubscribe(_currencyChanged);
        _currencyChanged = 0;
    }
}

bool InventoryAdsModeController::CanShowUpgradeByAds(const Skins::BrevokSkin& skin) {
    return Strategy().CanShowUpgradeByAds(skin);
}

IInventoryAdsModeStrategy& InventoryAdsModeController::Strategy() {
    // This one test guards the currency lookup too: if no upgrade currency is found at the first
    // call, it is not looked up again, and changes of its amount are not followed.
    if (_strategy == nullptr) {
        _strategy = _factory.Create(_config.RemoteConfigData().AdsMode, "the inventory config's ads_mode");
        _upgradeCurrency = _upgrades.UpgradeCurrency();
        if (_upgradeCurrency != nullptr && !_isDisposed) {
            _currencyChanged = _upgradeCurrency->Changed.Subscribe(
                [this](Quenby::Currencies::Currency&, double) { OnCurrencyChanged(); });
        }
    }
    return *_strategy;
}

void InventoryAdsModeController::OnCurrencyChanged() {
    // The strategy already exists here, because the subscription is made after its creation. It
    // decides whether the new amount matters, so most listeners' work is spared when its answers
    // stay the same.
    if (Strategy().IsStrategyChangedOnCurrencyUpdate()) {
        StrategyUpdated.Invoke();
    }
}

void InventoryAdsModeController::OnUpgradeStarted(const Skins::BrevokSkin& skin, app::ECostType costType) {
    if (Strategy().IsStrategyChangedOnUpgrade(skin, costType)) {
        StrategyUpdated.Invoke();
    }
}

}  // namespace brevok::Inventory
