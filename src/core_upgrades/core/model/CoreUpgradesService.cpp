/*
 * Applies level changes along two paths that meet in PerformUpgrade, which raises the level and
 * then reports it to analytics. The start path runs once the configs are ready and applies the
 * free levels, then the collected rank, then one commit. The request path checks payment first,
 * then spends, levels and commits in PayAndLevel. Upgrade and BuyUpgrade share that path and
 * differ only in the events. The steps below them do not check payment again, so a new entry point
 * has to call CanPay first.
 */
#include "core_upgrades/core/model/CoreUpgradesService.h"

#include <fmt/format.h>

#include "app/types/ECostType.h"
#include "core_upgrades/core/analytics/CoreUpgradesAnalytics.h"
#include "core_upgrades/core/config/CoreUpgradesConfig.h"
#include "core_upgrades/core/config/CoreUpgradesConfigWrapper.h"
#include "core_upgrades/core/model/CoreUpgradesAutoLeveling.h"
#include "core_upgrades/core/model/CoreUpgradesCollectedRankTracker.h"
#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"
#include "skins/upgrades/UpgradesController.h"

namespace brevok::CoreUpgrades {

using app::ECostType;
using app::EUpgradeType;

// The soft currency is looked up once here and the pointer kept; it may be null, which CanPay
// turns into a refusal of SOFT requests.
CoreUpgradesService::CoreUpgradesService(
    Skins::Upgrades::UpgradesController& upgrades, CoreUpgradesAutoLeveling& autoLeveling,
    CoreUpgradesCollectedRankTracker& rankTracker, CoreUpgradesConfigWrapper& config,
    Analytics::CoreUpgradesAnalytics& analytics, Quenby::Currencies::CurrencyManager& currencies,
    platform::ISettingsStore& store, ICoreUpgradesConfigsReady* configsReady)
    : _upgradesController(upgrades),
      _autoLeveling(autoLeveling),
      _collectedRankTracker(rankTracker),
      _configWrapper(config),
      _analytics(analytics),
      _store(store),
      _configsReady(configsReady),
      _softCurrency(currencies.GetCurrency(SoftCurrencyId)) {}

void CoreUpgradesService::Initialize() {
    // The callback captures this, so Dispose cancels the pending step.
    _start.RunWhenReady(_configsReady, [this] { LevelAtStart(); });
}

void CoreUpgradesService::LevelAtStart() {
    if (!_configWrapper.InternalIsEnabled()) {
        return;
    }
    // Each entry holds a type and the number of levels it gains. The whole delta goes through one
    // PerformUpgrade call, so a type raised by 3 levels is reported to analytics as one FREE
    // upgrade at cost 0.
    const CoreUpgradesLevelDeltas deltas = _autoLeveling.TryUpgradeToHighestStage();
    for (const auto& [type, delta] : deltas) {
        PerformUpgrade(type, delta, ECostType::FREE, 0);
    }
    // Free levels and the collected rank they move go in one commit: a kill between the two would
    // otherwise let the bar pay rank rewards for levels nobody bought.
    _collectedRankTracker.Setup(!deltas.empty());
    // Runs even without free levels, because Setup may have written a first collected rank that
    // still needs its commit.
    _store.Save();
}

bool CoreUpgradesService::Upgrade(EUpgradeType type, ECostType costType, int cost) {
    // Checked before UpgradeStarted, so a refused request raises neither event and listeners that
    // see a start also get the completion, which follows the commit.
    if (!CanPay(type, costType, cost)) {
        return false;
    }
    UpgradeStarted.Invoke(type, costType);
    PayAndLevel(type, costType, cost);
    UpgradeCompleted.Invoke(type, costType);
    return true;
}

bool CoreUpgradesService::BuyUpgrade(EUpgradeType type, ECostType costType, int cost) {
    if (!CanPay(type, costType, cost)) {
        return false;
    }
    PayAndLevel(type, costType, cost);
    return true;
}

bool CoreUpgradesService::CanPay(EUpgradeType type, ECostType costType, int cost) const {
    // Other cost types pass whatever the cost, even without a soft currency; their cost only
    // reaches analytics.
    if (costType != ECostType::SOFT) {
        return true;
    }
    if (_softCurrency == nullptr) {
        platform::Log::Error("CoreUpgradesService", "Upgrade",
                             fmt::format("no \"{}\" currency; the {} upgrade is refused", SoftCurrencyId,
                                         CoreUpgradesConfig::UpgradeTypeName(type)));
        return false;
    }
    // A negative cost is refused here as well, so SpendCurrency only receives amounts from 0 up to
    // the balance. A cost of 0 is still subject to IsEnough.
    if (cost < 0 || !_softCurrency->IsEnough(cost)) {
        platform::Log::Warning(
            "CoreUpgradesService", "Upgrade",
            fmt::format("the balance {} does not pay {} for the {} upgrade; nothing changed",
                        _softCurrency->Amount(), cost, CoreUpgradesConfig::UpgradeTypeName(type)));
        return false;
    }
    return true;
}

void CoreUpgradesService::PayAndLevel(EUpgradeType type, ECostType costType, int cost) {
    if (costType == ECostType::SOFT) {
        SpendCurrency(type, cost);
    }
    PerformUpgrade(type, 1, costType, cost);
    // The spend and the level are one commit, so a kill leaves both or neither.
    _store.Save();
}

void CoreUpgradesService::PerformUpgrade(EUpgradeType type, int deltaLevel, ECostType costType, int cost) {
    _upgradesController.Upgrade(type, deltaLevel);
    _analytics.TrackUpgrade(type, costType, cost);
}

void CoreUpgradesService::SpendCurrency(EUpgradeType type, int cost) {
    // Relies on CanPay having ruled out a null currency. The spend comes first, so analytics is
    // handed the currency after it has been charged.
    _softCurrency->Spend(cost);
    _analytics.TrackCurrencySpend(type, *_softCurrency, cost);
}

}  // namespace brevok::CoreUpgrades
