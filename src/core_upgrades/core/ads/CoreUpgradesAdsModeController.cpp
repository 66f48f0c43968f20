/*
 * Holds one ads strategy and passes game events to it. Setup asks the factory for the strategy
 * once the configs are ready; from then on completed upgrades and currency changes go to that
 * strategy, and StrategyUpdated is raised when it reports a possible change. Until Setup has run
 * the strategy is null, and each path that uses it checks for that.
 */
#include "core_upgrades/core/ads/CoreUpgradesAdsModeController.h"

#include <exception>

#include "core_upgrades/core/ads/AdsModeStrategyFactory.h"
#include "core_upgrades/core/ads/IRewardedAdsState.h"
#include "core_upgrades/core/config/CoreUpgradesConfigWrapper.h"
#include "core_upgrades/core/gate/CoreUpgradesExternalEventsGate.h"
#include "core_upgrades/core/model/CoreUpgradesService.h"
#include "platform/core/Log.h"

namespace brevok::CoreUpgrades {

CoreUpgradesAdsModeController::CoreUpgradesAdsModeController(AdsModeStrategyFactory& factory,
                                                             CoreUpgradesConfigWrapper& config,
                                                             CoreUpgradesService& service,
                                                             CoreUpgradesExternalEventsGate& gate,
                                                             IRewardedAdsState& rewardedAds,
                                                             ICoreUpgradesConfigsReady* configsReady)
    : _factory(factory),
      _configWrapper(config),
      _service(service),
      _gate(gate),
      _rewardedAds(rewardedAds),
      _configsReady(configsReady) {}

void CoreUpgradesAdsModeController::Setup() {
    const ECoreUpgradesAdsMode mode = GetCurrentAdsMode();
    try {
        // Create may throw, so the active mode is recorded only after it succeeds, which keeps
        // _activeAdsMode in step with the strategy held.
        _strategy = _factory.Create(mode);
        _activeAdsMode = mode;
        platform::Log::Info("CoreUpgradesAdsModeController", "Setup",
                            "ads mode " + CoreUpgradesAdsModeExtensions::MemberName(mode) +
                                (_rewardedAds.IsEnabled() ? "" : " (rewarded ads off: the fallback)"));
    } catch (const std::exception& error) {
        // The sheet and the asset refuse such modes already; this only keeps a bad value from
        // stopping the menu.
        platform::Log::Error("CoreUpgradesAdsModeController", "Setup",
                             std::string(error.what()) + "; NEVER is used");
        // This call is outside the try block, but NEVER is a mode the factory supports, and its
        // strategy has no dependencies to resolve.
        _strategy = _factory.Create(ECoreUpgradesAdsMode::NEVER);
        _activeAdsMode = ECoreUpgradesAdsMode::NEVER;
    }
}

void CoreUpgradesAdsModeController::Initialize() {
    // Setup is handed over as a callback because the mode comes from the config wrapper, whose
    // values count only once the configs are ready.
    _start.RunWhenReady(_configsReady, [this] { Setup(); });
    _subscriptions.Add(_service.UpgradeCompleted, [this](app::EUpgradeType type, app::ECostType costType) {
        OnUpgradeCompleted(type, costType);
    });
    _subscriptions.Add(_gate.CurrencyChanged, [this](const std::string& currencyId, float amount) {
        OnCurrencyChanged(currencyId, amount);
    });
}

// Cancels the start step as well as the subscriptions, since the Setup callback captures this and
// must not run after disposal.
void CoreUpgradesAdsModeController::Dispose() {
    _start.Cancel();
    _subscriptions.Clear();
}

// Works out the mode afresh from the current config and ads state on each call, so it can differ
// from ActiveAdsMode, which keeps the mode the strategy was built for.
ECoreUpgradesAdsMode CoreUpgradesAdsModeController::GetCurrentAdsMode() const {
    return _rewardedAds.IsEnabled() ? _configWrapper.AdsMode() : _configWrapper.FallbackAdsMode();
}

bool CoreUpgradesAdsModeController::CanBeShownWithAds(app::EUpgradeType upgradeType) const {
    return _strategy != nullptr && _strategy->CanBeShownWithAds(upgradeType);
}

// The strategy may move its target inside the check, so listeners are told only afterwards and
// read the new answer from CanBeShownWithAds.
void CoreUpgradesAdsModeController::OnUpgradeCompleted(app::EUpgradeType type, app::ECostType costType) {
    if (_strategy != nullptr && _strategy->CheckNewStrategyForUpgrade(type, costType)) {
        StrategyUpdated.Invoke();
    }
}

void CoreUpgradesAdsModeController::OnCurrencyChanged(const std::string& currencyId, float amount) {
    if (_strategy != nullptr && _strategy->CheckNewStrategyForCurrency(currencyId, amount)) {
        StrategyUpdated.Invoke();
    }
}

}  // namespace brevok::CoreUpgrades
