/*
 * Switches the refresh offer between a free button, an ad button and a countdown, and passes taps
 * on to the refresh service. SetupBeforeShow subscribes to the buttons and the service, and both
 * offer buttons end in Refresh with the placement kept from that show. The widget stores no offer
 * state: UpdateState asks the service on each show and each StateChanged. Hiding and destruction
 * both go through StopListening, needed because the handlers capture this.
 */
#include "economy/store/daily/ui/UIDailySlotsRefreshWidget.h"

#include "app/extensions/TransformExtensions.h"
#include "economy/store/ui/UILocalizedTimerWidget.h"
#include "menu/rewards/UIBaseGetRewardButtonWidget.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/View.h"

namespace brevok::Store {
void UIDailySlotsRefreshWidget::Register(platform::ComponentRegistry& registry,
                                         platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIDailySlotsRefreshWidget>(registry, "UIDailySlotsRefreshWidget")
        .Field("freeButton", &UIDailySlotsRefreshWidget::_freeButton)
        .Field("adButton", &UIDailySlotsRefreshWidget::_adButton)
        .Field("activePanels", &UIDailySlotsRefreshWidget::_activePanels)
        .Field("inactivePanels", &UIDailySlotsRefreshWidget::_inactivePanels)
        .Field("inactiveTimerWidget", &UIDailySlotsRefreshWidget::_inactiveTimerWidget)
        .Field("badgeNotifierPanels", &UIDailySlotsRefreshWidget::_badgeNotifierPanels)
        .Field("showBadgeForAds", &UIDailySlotsRefreshWidget::_showBadgeForAds)
        .Field("showTimerButton", &UIDailySlotsRefreshWidget::_showTimerButton)
        .Field("timerContainer", &UIDailySlotsRefreshWidget::_timerContainer);
}

void UIDailySlotsRefreshWidget::Construct(DailySlotsRefreshService& refreshService) {
    _refreshService = &refreshService;
}

void UIDailySlotsRefreshWidget::SetupBeforeShow(const std::string& placement) {
    _placement = placement;
    // A second show without a hide in between would otherwise subscribe twice, and one tap would
    // then ask for two refreshes.
    StopListening();
    if (platform::Button* free = _freeButton.Get()) {
        // The free button has no cost data of its own, so FREE and 0 are fixed here; the ad button
        // reports its cost type and cost with the event.
        _freeClicked = free->Clicked.Subscribe([this] { Refresh(app::ECostType::FREE, 0); });
    }
    if (brevok::Menu::UIBaseGetRewardButtonWidget* ad = _adButton.Get()) {
        _adRewarded = ad->RewardRequested.Subscribe(
            [this](app::ECostType costType, int cost) { Refresh(costType, cost); });
    }
    if (platform::Button* showTimer = _showTimerButton.Get()) {
        _timerClicked = showTimer->Clicked.Subscribe([this] {
            if (platform::View* container = _timerContainer.Get()) {
                container->Show();
            }
        });
    }
    if (_refreshService != nullptr) {
        _stateChanged = _refreshService->StateChanged.Subscribe([this] { UpdateState(); });
    }
    if (platform::View* container = _timerContainer.Get()) {
        container->Hide(true);
    }
    // The service may have changed while the widget was not listening, so the look is brought up
    // to date here and not left to the next StateChanged.
    UpdateState();
}

void UIDailySlotsRefreshWidget::SetupBeforeHide() {
    StopListening();
    if (platform::View* container = _timerContainer.Get()) {
        container->Hide();
    }
}

void UIDailySlotsRefreshWidget::UpdateState() {
    if (_refreshService == nullptr) {
        return;
    }
    const bool available = _refreshService->IsAvailable();
    app::TransformExtensions::SetActiveAll(_activePanels, available);
    app::TransformExtensions::SetActiveAll(_inactivePanels, !available);
    platform::Button* free = _freeButton.Get();
    brevok::Menu::UIBaseGetRewardButtonWidget* ad = _adButton.Get();
    if (available) {
        // Tests one bit because a cost type can combine several: with FREE and another bit set,
        // the & leaves FREE's bit, the result is not 0, and the free button is shown instead of
        // the ad button.
        const bool isFree =
            (static_cast<int>(_refreshService->CostType()) & static_cast<int>(app::ECostType::FREE)) != 0;
        if (free != nullptr) {
            free->GetGameObject().SetActive(isFree);
        }
        if (ad != nullptr) {
            ad->GetGameObject().SetActive(!isFree);
        }
        // A free refresh lights the badges whatever the setting. For an ad offer with
        // showBadgeForAds at false, false || false keeps them off.
        app::TransformExtensions::SetActiveAll(_badgeNotifierPanels, isFree || _showBadgeForAds);
        // Comes after the ad button's object was activated above, and is skipped for a free offer,
        // where that button is hidden.
        if (!isFree && ad != nullptr) {
            ad->ChangeState(true);
            ad->UpdateState();
        }
        return;
    }
    // The buttons are switched off by themselves as well, so the result does not depend on their
    // lying inside the active panels.
    if (free != nullptr) {
        free->GetGameObject().SetActive(false);
    }
    if (ad != nullptr) {
        ad->GetGameObject().SetActive(false);
    }
    app::TransformExtensions::SetActiveAll(_badgeNotifierPanels, false);
    if (UILocalizedTimerWidget* timer = _inactiveTimerWidget.Get()) {
        // The reset moment is read again on each update in the used state, so the countdown
        // follows the service's current value.
        timer->SetData(_refreshService->ResetAt());
    }
}

// Does not update the look after a success; that comes with the service's StateChanged. Only
// std::logic_error and types derived from it are caught and logged, so other exceptions go on to
// the caller.
void UIDailySlotsRefreshWidget::Refresh(app::ECostType costType, int cost) {
    if (_refreshService == nullptr) {
        return;
    }
    // A refused refresh leaves the widget as it was; the service says why.
    try {
        _refreshService->Refresh(costType, cost, _placement);
    } catch (const std::logic_error& error) {
        platform::Log::Error("UIDailySlotsRefreshWidget", "Refresh", error.what());
    }
}

// Also runs before the first subscription, when the ids are still 0, so 0 must remain an id that
// belongs to no subscription.
void UIDailySlotsRefreshWidget::StopListening() {
    if (platform::Button* free = _freeButton.Get()) {
        free->Clicked.Unsubscribe(_freeClicked);
    }
    if (brevok::Menu::UIBaseGetRewardButtonWidget* ad = _adButton.Get()) {
        ad->RewardRequested.Unsubscribe(_adRewarded);
    }
    if (platform::Button* showTimer = _showTimerButton.Get()) {
        showTimer->Clicked.Unsubscribe(_timerClicked);
    }
    if (_refreshService != nullptr) {
        _refreshService->StateChanged.Unsubscribe(_stateChanged);
    }
    // Cleared so that a repeated call, such as a destroy after a hide, does not pass on ids that
    // were already given up.
    _freeClicked = 0;
    _adRewarded = 0;
    _timerClicked = 0;
    _stateChanged = 0;
}

}  // namespace brevok::Store
