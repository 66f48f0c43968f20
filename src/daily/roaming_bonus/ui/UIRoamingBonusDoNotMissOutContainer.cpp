/*
 * Opens the panel, waits for one of its two buttons and hands the answer to the callback given to
 * Show. The stored callback doubles as the state: while it is set the panel counts as showing, and
 * Finish clears it. Handlers are subscribed per Show and removed in Finish.
 */
#include "daily/roaming_bonus/ui/UIRoamingBonusDoNotMissOutContainer.h"

#include "menu/rewards/UICommonGetRewardByAdWithSkipitsButtonWidget.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/View.h"

namespace brevok::RoamingBonus::UI {

void UIRoamingBonusDoNotMissOutContainer::Register(platform::ComponentRegistry& registry) {
    using Self = UIRoamingBonusDoNotMissOutContainer;
    registry.Register<Self>("UIRoamingBonusDoNotMissOutContainer")
        .Field("container", &Self::_container)
        .Field("closeButton", &Self::_closeButton)
        .Field("adButton", &Self::_adButton)
        .Field("canvasGroup", &Self::_canvasGroup);
}

void UIRoamingBonusDoNotMissOutContainer::Show(std::function<void(bool)> completed) {
    // A Show while the panel is open replaces the earlier callback without calling it; removing
    // the handlers first keeps old subscriptions from staying behind when their ids are
    // overwritten.
    RemoveHandlers();
    _completed = std::move(completed);
    if (platform::Button* close = _closeButton.Get()) {
        _closeClicked = close->Clicked.Subscribe([this] { Finish(false); });
    }
    if (Menu::UICommonGetRewardByAdWithSkipitsButtonWidget* ad = _adButton.Get()) {
        _adIssued = ad->RewardIssued.Subscribe([this](bool success) {
            if (success) {
                Finish(true);
            }
        });
    }
    // Finish turned interaction off, so a second Show has to turn it back on.
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
    if (platform::View* view = _container.Get()) {
        view->GetGameObject().SetActive(true);
        view->Show();
    }
}

void UIRoamingBonusDoNotMissOutContainer::Finish(bool result) {
    if (!_completed) {
        return;
    }
    RemoveHandlers();
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetInteractable(false);
    }
    auto completed = std::move(_completed);
    // A moved-from std::function may still hold something, so it is cleared by hand; IsShowing is
    // then false while the callback runs.
    _completed = nullptr;
    completed(result);
    if (platform::View* view = _container.Get()) {
        view->Hide();
    }
}

void UIRoamingBonusDoNotMissOutContainer::RemoveHandlers() {
    if (platform::Button* close = _closeButton.Get()) {
        close->Clicked.Unsubscribe(_closeClicked);
    }
    if (Menu::UICommonGetRewardByAdWithSkipitsButtonWidget* ad = _adButton.Get()) {
        ad->RewardIssued.Unsubscribe(_adIssued);
    }
    _closeClicked = 0;
    _adIssued = 0;
}

void UIRoamingBonusDoNotMissOutContainer::OnDestroy() {
    // A panel destroyed while open drops its callback uncalled.
    RemoveHandlers();
}

}  // namespace brevok::RoamingBonus::UI
