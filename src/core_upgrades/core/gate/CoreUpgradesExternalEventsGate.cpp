/*
 * Relays events of the upgrade service, the upgrades controller, the stats and the soft currency
 * to its own listeners. Initialize hands Subscribe to a start step, which runs it at once or when
 * the configs are ready. The subscriptions share one bag, so Dispose can drop them together.
 */
#include "core_upgrades/core/gate/CoreUpgradesExternalEventsGate.h"

#include "battle/stats/IUpgradesController.h"
#include "battle/stats/StatsController.h"
#include "core_upgrades/core/config/CoreUpgradesConfigWrapper.h"
#include "core_upgrades/core/model/CoreUpgradesService.h"
#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"

namespace brevok::CoreUpgrades {

CoreUpgradesExternalEventsGate::CoreUpgradesExternalEventsGate(
    CoreUpgradesService& service, CoreUpgradesConfigWrapper& config, Gameplays::IUpgradesController& upgrades,
    Gameplays::StatsController* stats, Quenby::Currencies::CurrencyManager& currencies,
    ICoreUpgradesConfigsReady* configsReady)
    : _service(service),
      _configWrapper(config),
      _upgradesController(upgrades),
      _statsController(stats),
      _softCurrency(currencies.GetCurrency(CoreUpgradesService::SoftCurrencyId)),
      _configsReady(configsReady) {}

void CoreUpgradesExternalEventsGate::Initialize() {
    // The feature switch is read inside the step, not here, because it may not have its final
    // value before the configs are ready.
    _start.RunWhenReady(_configsReady, [this] { Subscribe(); });
}

void CoreUpgradesExternalEventsGate::Subscribe() {
    if (!_configWrapper.InternalIsEnabled()) {
        return;
    }
    // A plain flag, not a counter: a single completion clears it however many starts came before.
    _subscriptions.Add(_service.UpgradeStarted,
                       [this](app::EUpgradeType, app::ECostType) { _isUpgradeInProgress = true; });
    _subscriptions.Add(_service.UpgradeCompleted,
                       [this](app::EUpgradeType, app::ECostType) { _isUpgradeInProgress = false; });
    _subscriptions.Add(_upgradesController.Upgraded,
                       [this](app::EUpgradeType type) { UpgradeOccurred.Invoke(type); });
    if (_statsController != nullptr) {
        _subscriptions.Add(_statsController->MetaStatsUpdated, [this] { MetaStatsUpdated.Invoke(); });
    }
    if (_softCurrency != nullptr) {
        _subscriptions.Add(_softCurrency->Changed,
                           [this](Quenby::Currencies::Currency& currency, double amount) {
                               // The amount narrows to float, which holds whole numbers exactly
                               // only up to 16,777,216.
                               CurrencyChanged.Invoke(currency.Id(), static_cast<float>(amount));
                           });
    }
}

void CoreUpgradesExternalEventsGate::Dispose() {
    // Cancelled first, so a later Ready cannot subscribe again after the bag is emptied.
    _start.Cancel();
    _subscriptions.Clear();
    // With the subscriptions gone no completion could clear the flag, so it is reset here.
    _isUpgradeInProgress = false;
}

}  // namespace brevok::CoreUpgrades
