/*
 * Connects the upgrade screen's view to the upgrade service, turning card requests into upgrades
 * and outside changes into refreshes. Listening needs two things, in either order: configs that
 * are ready with the feature on, and an attached view. From then on the view's show and hide
 * switch a second set of subscriptions on and off, the one for upgrades, currency, stats and ads
 * mode. Each refresh takes new data from the factory and passes it to the view.
 */
#include "core_upgrades/core/screen/CoreUpgradesViewController.h"

#include "core_upgrades/core/ads/CoreUpgradesAdsModeController.h"
#include "core_upgrades/core/cards/CoreUpgradesDataFactory.h"
#include "core_upgrades/core/cards/CoreUpgradesViewData.h"
#include "core_upgrades/core/config/CoreUpgradesConfigWrapper.h"
#include "core_upgrades/core/gate/CoreUpgradesExternalEventsGate.h"
#include "core_upgrades/core/model/CoreUpgradesService.h"
#include "core_upgrades/core/screen/UICoreUpgradesView.h"
#include "services/audio/AudioWrapper.h"
#include "services/vibrations/VibrationsController.h"

namespace brevok::CoreUpgrades {

CoreUpgradesViewController::CoreUpgradesViewController(
    CoreUpgradesService& service, CoreUpgradesDataFactory& dataFactory, CoreUpgradesConfigWrapper& config,
    CoreUpgradesExternalEventsGate& gate, CoreUpgradesAdsModeController& adsModeController,
    Dravik::Vibrations::VibrationsController& vibrations, ICoreUpgradesConfigsReady* configsReady)
    : _service(service),
      _dataFactory(dataFactory),
      _config(config),
      _gate(gate),
      _adsModeController(adsModeController),
      _vibrations(vibrations),
      _configsReady(configsReady) {}

CoreUpgradesViewController::~CoreUpgradesViewController() = default;

void CoreUpgradesViewController::Initialize() {
    _start.RunWhenReady(_configsReady, [this] {
        // With the feature off _isInitialized stays false, so a view attached later is stored but
        // not listened to.
        if (!_config.InternalIsEnabled()) {
            return;
        }
        _isInitialized = true;
        SubscribeToView();
    });
}

void CoreUpgradesViewController::Dispose() {
    // Cancels a start still waiting for the configs, so that it does not run on a disposed
    // controller.
    _start.Cancel();
    if (!_isInitialized) {
        return;
    }
    UnsubscribeFromUpgradeEvents();
    _viewSubscriptions.Clear();
    _isInitialized = false;
}

void CoreUpgradesViewController::Attach(UICoreUpgradesView& view) {
    if (_view != nullptr) {
        Detach(*_view);
    }
    _view = &view;
    if (_isInitialized) {
        SubscribeToView();
    }
}

void CoreUpgradesViewController::Detach(UICoreUpgradesView& view) {
    // If view B replaced view A, A's own Detach comes later, when A is destroyed; without this
    // check it would cut off B.
    if (_view != &view) {
        return;
    }
    UnsubscribeFromUpgradeEvents();
    _viewSubscriptions.Clear();
    _view = nullptr;
}

void CoreUpgradesViewController::SubscribeToView() {
    // Reached from both Initialize and Attach; clearing first keeps a view from being listened to
    // twice.
    _viewSubscriptions.Clear();
    if (_view == nullptr) {
        return;
    }
    _viewSubscriptions.Add(_view->ShowStarted, [this] { OnShowStarted(); });
    _viewSubscriptions.Add(_view->HideFinished, [this] { OnHideFinished(); });
    // A view already on screen raised ShowStarted before this subscription existed, so the handler
    // runs now.
    if (_view->IsVisible()) {
        OnShowStarted();
    }
}

CoreUpgradesViewData CoreUpgradesViewController::GetViewData() {
    return _dataFactory.Create();
}

void CoreUpgradesViewController::UpdateData(bool data, bool progress, bool stats) {
    if (_view == nullptr) {
        return;
    }
    const CoreUpgradesViewData viewData = GetViewData();
    if (data) {
        _view->SetData(viewData);
    }
    if (progress) {
        _view->SetProgressData(viewData);
    }
    if (stats) {
        _view->SetStatsData(viewData);
    }
}

void CoreUpgradesViewController::UpdateDataAnimated(bool data, bool progress, bool stats) {
    if (_view == nullptr) {
        return;
    }
    const CoreUpgradesViewData viewData = GetViewData();
    if (data) {
        (void)_view->UpdateDataAnimated(viewData);
    }
    if (progress) {
        (void)_view->UpdateProgressDataAnimated(viewData);
    }
    if (stats) {
        (void)_view->UpdateStatsDataAnimated(viewData);
    }
}

void CoreUpgradesViewController::OnShowStarted() {
    SubscribeToUpgradeEvents();
    // The order matters: setting the progress cancels a running bar animation, so the animated
    // pass has to come second or it would be stopped at once.
    UpdateData(true, true, true);
    UpdateDataAnimated(false, true, false);
}

void CoreUpgradesViewController::OnHideFinished() {
    UnsubscribeFromUpgradeEvents();
}

void CoreUpgradesViewController::SubscribeToUpgradeEvents() {
    // A second show without a hide between would otherwise add every handler again, and one tap on
    // a card would ask for two upgrades.
    if (_isSubscribedToUpgradeEvents || _view == nullptr) {
        return;
    }
    _isSubscribedToUpgradeEvents = true;
    _upgradeSubscriptions.Add(_view->UpgradeRequested,
                              [this](app::EUpgradeType type, int cost, app::ECostType costType) {
                                  OnUpgradeRequested(type, cost, costType);
                              });
    _upgradeSubscriptions.Add(_gate.CurrencyChanged, [this](const std::string&, float) {
        // While an upgrade is in progress the refresh is left to OnUpgradeRequested, which
        // animates all three parts once the service is done; the same test guards the three
        // handlers below.
        if (!_gate.IsUpgradeInProgress()) {
            UpdateData(true, false, false);
        }
    });
    _upgradeSubscriptions.Add(_gate.UpgradeOccurred, [this](app::EUpgradeType) {
        if (!_gate.IsUpgradeInProgress()) {
            UpdateDataAnimated(true, true, false);
        }
    });
    _upgradeSubscriptions.Add(_gate.MetaStatsUpdated, [this] {
        if (!_gate.IsUpgradeInProgress()) {
            UpdateDataAnimated(false, false, true);
        }
    });
    _upgradeSubscriptions.Add(_adsModeController.StrategyUpdated, [this] {
        if (!_gate.IsUpgradeInProgress()) {
            UpdateData(true, false, false);
        }
    });
}

void CoreUpgradesViewController::UnsubscribeFromUpgradeEvents() {
    _upgradeSubscriptions.Clear();
    _isSubscribedToUpgradeEvents = false;
}

void CoreUpgradesViewController::OnUpgradeRequested(app::EUpgradeType type, int cost,
                                                    app::ECostType costType) {
    // The argument order changes here: the event brings cost before cost type, the service takes
    // cost type first. A refusal ends with no sound or vibration.
    if (!_service.Upgrade(type, costType, cost)) {
        // Stale card data asked for what the balance cannot pay: show the cards as they are.
        UpdateData(true, false, false);
        return;
    }
    UpdateDataAnimated(true, true, true);
    Dravik::Audio::AudioWrapper::PlaySoundAndForget(UpgradeSound, 1.0f);
    _vibrations.Vibrate(Dravik::Vibrations::EVibrationId::RIGID_IMPACT);
}

}  // namespace brevok::CoreUpgrades
