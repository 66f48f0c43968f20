// The outside events the core-upgrades screen, its notifier and the ads mode react to, behind one
// object: soft-currency changes, any player upgrade level change (other features' too) and refreshed
// meta stats, each relayed at once. It also tells whether a core upgrade is being performed right
// now, so the screen can ignore the echoes of its own upgrade. It subscribes once the start-up's
// remote values and sheets are applied; with the feature off then it
// subscribes to nothing, raises nothing and IsUpgradeInProgress stays false. Main thread.
#pragma once

#include <string>

#include "app/types/EUpgradeType.h"
#include "core_upgrades/core/config/ICoreUpgradesConfigsReady.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Quenby::Currencies {
class Currency;
class CurrencyManager;
}  // namespace Quenby::Currencies

namespace brevok::Gameplays {
class IUpgradesController;
class StatsController;
}  // namespace brevok::Gameplays

namespace brevok::CoreUpgrades {

class CoreUpgradesConfigWrapper;
class CoreUpgradesService;

class CoreUpgradesExternalEventsGate final : public platform::di::IInitializable,
                                             public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<CoreUpgradesService&, CoreUpgradesConfigWrapper&,
                                        Gameplays::IUpgradesController&, Gameplays::StatsController*,
                                        Quenby::Currencies::CurrencyManager&, ICoreUpgradesConfigsReady*>;
    CoreUpgradesExternalEventsGate(CoreUpgradesService& service, CoreUpgradesConfigWrapper& config,
                                   Gameplays::IUpgradesController& upgrades,
                                   Gameplays::StatsController* stats,
                                   Quenby::Currencies::CurrencyManager& currencies,
                                   ICoreUpgradesConfigsReady* configsReady = nullptr);
    CoreUpgradesExternalEventsGate(const CoreUpgradesExternalEventsGate&) = delete;
    CoreUpgradesExternalEventsGate& operator=(const CoreUpgradesExternalEventsGate&) = delete;

    // Feature on: subscribes the five relays.
    void Initialize() override;
    void Dispose() override;

    // True from UpgradeStarted to UpgradeCompleted of one core upgrade.
    [[nodiscard]] bool IsUpgradeInProgress() const { return _isUpgradeInProgress; }

    platform::Event<const std::string&, float> CurrencyChanged;
    platform::Event<app::EUpgradeType> UpgradeOccurred;
    platform::Event<> MetaStatsUpdated;

private:
    void Subscribe();

    CoreUpgradesService& _service;
    CoreUpgradesConfigWrapper& _configWrapper;
    Gameplays::IUpgradesController& _upgradesController;
    Gameplays::StatsController* _statsController = nullptr;
    Quenby::Currencies::Currency* _softCurrency = nullptr;
    ICoreUpgradesConfigsReady* _configsReady = nullptr;
    bool _isUpgradeInProgress = false;
    platform::SubscriptionBag _subscriptions;
    CoreUpgradesStartStep _start;
};

}  // namespace brevok::CoreUpgrades
