/*
 * Takes the rules popup through one showing and its closing, and holds the button that asks for
 * it. The popup's own events pace the work: the start of the show draws the finished part of the
 * route, and its end decides between staying open and playing the claim animation. The close
 * button, Hide and the end of that animation all meet in Close, which acts once per Show. Each of
 * them sets the placement before it closes, so analytics has the reason by the time the popup
 * starts to hide.
 */
#include "pvp/region_rush/ui/rules/UIRegionRushRulesPopup.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Popup.h"
#include "pvp/region_rush/flow/RegionRushProvider.h"
#include "pvp/region_rush/ui/UIRegionRushCloseButtonWithBackButton.h"
#include "pvp/region_rush/ui/rules/UIRegionRushRoute.h"
#include "pvp/region_rush/windows/IRegionRushPopupController.h"
#include "pvp/region_rush/windows/RegionRushLeaderboardRulesController.h"
#include "pvp/region_rush/windows/RegionRushRulesController.h"
#include "services/analytics/events/UIContainerAnalyticsHandler.h"

namespace brevok::RegionRush::UI {

void UIRegionRushRulesPopup::Register(platform::ComponentRegistry& registry,
                                      platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIRegionRushRulesPopup>(registry, "UIRegionRushRulesPopup")
        .Field("closeButton", &UIRegionRushRulesPopup::_closeButton)
        .Field("popupAnalyticsHandler", &UIRegionRushRulesPopup::_popupAnalyticsHandler)
        .Field("progressController", &UIRegionRushRulesPopup::_progressController);
}

void UIRegionRushRulesPopup::Construct(RegionRushRulesController& rules, RegionRushProvider& provider,
                                       RegionRushLeaderboardRulesController& leaderboardRules) {
    _regionRushRulesController = &rules;
    _regionRushProvider = &provider;
    _regionRushLeaderboardRulesController = &leaderboardRules;
}

void UIRegionRushRulesPopup::Awake() {
    _popup = platform::Ref<platform::Popup>(GetGameObject().GetComponent<platform::Popup>());
    if (UIRegionRushCloseButtonWithBackButton* close = _closeButton.Get()) {
        _closeRequested = close->CloseRequested.Subscribe([this] {
            SetPlacement(PlacementClick);
            Close();
        });
    }
    if (platform::Popup* popup = _popup.Get()) {
        // The earlier stages must be drawn before OnShown can animate, because the claimed stage's
        // line continues from the last point already there.
        _showStarted = popup->ShowStarted.Subscribe([this] {
            if (UIRegionRushProgressController* progress = _progressController.Get()) {
                progress->OnShowRequested();
            }
        });
        _showFinished = popup->ShowFinished.Subscribe([this] { OnShown(); });
        _hideFinished = popup->HideFinished.Subscribe([this] { Hidden.Invoke(); });
    }
}

void UIRegionRushRulesPopup::OnDestroy() {
    // The handlers capture this, so they are removed before the component is gone.
    if (UIRegionRushCloseButtonWithBackButton* close = _closeButton.Get()) {
        close->CloseRequested.Unsubscribe(_closeRequested);
    }
    if (platform::Popup* popup = _popup.Get()) {
        popup->ShowStarted.Unsubscribe(_showStarted);
        popup->ShowFinished.Unsubscribe(_showFinished);
        popup->HideFinished.Unsubscribe(_hideFinished);
    }
}

void UIRegionRushRulesPopup::Show(std::string_view placement, std::function<void(bool)> completed) {
    // A spawned popup starts inactive; its parts wake with it.
    GetGameObject().SetActive(true);
    _completed = std::move(completed);
    // Clearing the flag lets the same popup be closed again after another Show. It is reset before
    // the popup starts showing, so a close during the show already counts.
    _closed = false;
    SetPlacement(placement);
    if (platform::Popup* popup = _popup.Get()) {
        popup->Show();
    }
    if (_regionRushRulesController != nullptr) {
        _regionRushRulesController->MarkAsShown();
    }
}

void UIRegionRushRulesPopup::Hide() {
    SetPlacement(PlacementTriggered);
    Close();
}

// True while stage rewards wait and the leaderboard has asked to collect them. Testing the
// provider covers the other pointer too, since Construct sets them together.
bool UIRegionRushRulesPopup::CollectTest() const {
    return _regionRushProvider != nullptr && _regionRushProvider->CanCollectStageRewards() &&
           _regionRushLeaderboardRulesController->CollectRewardsRequested();
}

void UIRegionRushRulesPopup::OnShown() {
    if (!CollectTest()) {
        SetPlacement(PlacementTriggered);
        return;
    }
    UIRegionRushProgressController* progress = _progressController.Get();
    auto closeAfter = [this] {
        SetPlacement(PlacementTriggered);
        // The claim is tested again because its state can change while the animation runs. If it
        // no longer holds, the popup stays open for the player to close.
        if (CollectTest()) {
            Close();
        }
    };
    if (progress != nullptr) {
        progress->PlayAnimation(closeAfter);
    } else {
        closeAfter();
    }
}

void UIRegionRushRulesPopup::SetPlacement(std::string_view placement) {
    _placement = std::string(placement);
    if (Dravik::Analytics::UIContainerAnalyticsHandler* analytics = _popupAnalyticsHandler.Get()) {
        analytics->ChangeViewPlacement(_placement);
    }
}

void UIRegionRushRulesPopup::Close() {
    if (_closed) {
        return;
    }
    // Set before the popup hides and the callback runs, so a nested Close from either one returns
    // at once.
    _closed = true;
    if (platform::Popup* popup = _popup.Get()) {
        popup->Hide();
    }
    // The callback is moved out and the member emptied first, so a callback that calls Show again
    // can store a new one without losing it.
    auto completed = std::move(_completed);
    _completed = nullptr;
    if (completed) {
        completed(true);
    }
}

void UIRegionRushOpenRulesButton::Register(platform::ComponentRegistry& registry,
                                           platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIRegionRushOpenRulesButton>(registry, "UIRegionRushOpenRulesButton")
        .Field("button", &UIRegionRushOpenRulesButton::_button);
}

void UIRegionRushOpenRulesButton::Awake() {
    if (platform::Button* button = _button.Get()) {
        _clicked = button->Clicked.Subscribe([this] {
            // Tested at each press, so the subscription made in Awake does not depend on Construct
            // having run by then.
            if (_regionRushPopupController != nullptr) {
                _regionRushPopupController->ShowRegionRushRulesPopup(UIBaseRegionRushPopup::PlacementClick,
                                                                     {});
            }
        });
    }
}

void UIRegionRushOpenRulesButton::OnDestroy() {
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

}  // namespace brevok::RegionRush::UI
