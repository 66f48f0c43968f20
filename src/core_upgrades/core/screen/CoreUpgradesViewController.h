// The service behind the core upgrades screen: it performs the upgrades the cards ask for and
// decides what to refresh, at once or animated, when something changes. While the screen shows it
// listens to the cards' requests, the ads mode and the outside events, ignoring the echoes of its own
// upgrade (the screen animates cards, bar and stats right after it); every show rebuilds all three
// and then plays the bar from the last collected rank. With the feature off at start it does
// nothing. The view comes from the menu scene through ICoreUpgradesViewHost. Main thread.
#pragma once

#include "app/types/ECostType.h"
#include "app/types/EUpgradeType.h"
#include "core_upgrades/core/config/ICoreUpgradesConfigsReady.h"
#include "core_upgrades/core/screen/ICoreUpgradesViewHost.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::Vibrations {
class VibrationsController;
}

namespace brevok::CoreUpgrades {

class CoreUpgradesAdsModeController;
class CoreUpgradesConfigWrapper;
class CoreUpgradesDataFactory;
class CoreUpgradesExternalEventsGate;
class CoreUpgradesService;
class CoreUpgradesViewData;

class CoreUpgradesViewController final : public platform::di::IInitializable,
                                         public platform::di::IDisposable,
                                         public ICoreUpgradesViewHost {
public:
    static constexpr const char* UpgradeSound = "upgrade";

    using Interfaces = platform::di::Interfaces<ICoreUpgradesViewHost>;
    using Inject =
        platform::di::Inject<CoreUpgradesService&, CoreUpgradesDataFactory&, CoreUpgradesConfigWrapper&,
                             CoreUpgradesExternalEventsGate&, CoreUpgradesAdsModeController&,
                             Dravik::Vibrations::VibrationsController&, ICoreUpgradesConfigsReady*>;
    // configsReady: when the remote switch and the sheet apply (null: at once).
    CoreUpgradesViewController(CoreUpgradesService& service, CoreUpgradesDataFactory& dataFactory,
                               CoreUpgradesConfigWrapper& config, CoreUpgradesExternalEventsGate& gate,
                               CoreUpgradesAdsModeController& adsModeController,
                               Dravik::Vibrations::VibrationsController& vibrations,
                               ICoreUpgradesConfigsReady* configsReady = nullptr);
    CoreUpgradesViewController(const CoreUpgradesViewController&) = delete;
    CoreUpgradesViewController& operator=(const CoreUpgradesViewController&) = delete;
    ~CoreUpgradesViewController() override;

    // Once the configs apply, with the feature on: listens to the view's show and hide (at once when
    // it is attached already, and reacts to a view that is visible already).
    void Initialize() override;
    void Dispose() override;
    void Attach(UICoreUpgradesView& view) override;
    void Detach(UICoreUpgradesView& view) override;

    [[nodiscard]] CoreUpgradesViewData GetViewData();
    // Builds the data once and sets the parts whose flag is set, in that order.
    void UpdateData(bool data, bool progress, bool stats);
    // Builds the data once and starts, without waiting, the animated refresh of each flagged part.
    void UpdateDataAnimated(bool data, bool progress, bool stats);

    [[nodiscard]] bool IsSubscribedToUpgradeEvents() const { return _isSubscribedToUpgradeEvents; }

private:
    void SubscribeToView();
    void OnShowStarted();
    void OnHideFinished();
    void SubscribeToUpgradeEvents();
    void UnsubscribeFromUpgradeEvents();
    void OnUpgradeRequested(app::EUpgradeType type, int cost, app::ECostType costType);

    CoreUpgradesService& _service;
    CoreUpgradesDataFactory& _dataFactory;
    CoreUpgradesConfigWrapper& _config;
    CoreUpgradesExternalEventsGate& _gate;
    CoreUpgradesAdsModeController& _adsModeController;
    Dravik::Vibrations::VibrationsController& _vibrations;
    ICoreUpgradesConfigsReady* _configsReady = nullptr;
    CoreUpgradesStartStep _start;
    UICoreUpgradesView* _view = nullptr;
    bool _isInitialized = false;
    bool _isSubscribedToUpgradeEvents = false;
    platform::SubscriptionBag _viewSubscriptions;
    platform::SubscriptionBag _upgradeSubscriptions;
};

}  // namespace brevok::CoreUpgrades
