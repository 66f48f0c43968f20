/*
 * Drives the lose screen from its view's signals. The start of a show looks up the controller,
 * prepares the rewards once, then displays, applies and tracks that one set; the start of a hide
 * reports the same set again and locks the button; the end of a hide switches the listed panels
 * off. Construct subscribes to the view, Start to the continue button, and OnDestroy undoes both.
 * The controller pointer and the prepared rewards are the state carried from the show to the later
 * callbacks.
 */
#include "pvp/matches/ui/UIPvpLoseView.h"

#include <fmt/format.h>

#include "menu/ui_kit/TextDigitUIElementAnimation.h"
#include "menu/ui_kit/UIContainerAnimation.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/View.h"
#include "pvp/matches/flow/PvpResultScreens.h"

namespace brevok::Pvp::UI {

namespace {

// The animation takes precedence and the plain text is the fallback; with neither, nothing is
// displayed. The format applies only to the fallback: 25 with "+{0} <sprite=0>" gives "+25
// <sprite=0>", and -3 with "{0} <sprite=0>" gives "-3 <sprite=0>". It is a field value, not a
// compile-time constant, hence fmt::runtime; a malformed one makes fmt throw when the text is
// written.
void ShowCount(platform::Text* text, UIKit::TextDigitUIElementAnimation* animation, const std::string& format,
               int to) {
    if (animation != nullptr) {
        animation->SetFrom(0);
        animation->SetTo(to);
        animation->Run({});
    } else if (text != nullptr) {
        text->SetText(fmt::format(fmt::runtime(format), to));
    }
}

}  // namespace

void UIPvpLoseView::Register(platform::ComponentRegistry& registry,
                             platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIPvpLoseView>(registry, "UIPvpLoseView")
        .Field("rewardText", &UIPvpLoseView::_rewardText)
        .Field("rewardTextAnimation", &UIPvpLoseView::_rewardTextAnimation)
        .Field("rewardTextFormat", &UIPvpLoseView::_rewardTextFormat)
        .Field("rewardStarsText", &UIPvpLoseView::_rewardStarsText)
        .Field("rewardStarsTextAnimation", &UIPvpLoseView::_rewardStarsTextAnimation)
        .Field("rewardStarsTextFormat", &UIPvpLoseView::_rewardStarsTextFormat)
        .Field("continueButton", &UIPvpLoseView::_continueButton)
        .Field("continueContainerAnimation", &UIPvpLoseView::_continueContainerAnimation)
        .Field("panelsToHideWhenInvisible", &UIPvpLoseView::_panelsToHideWhenInvisible);
}

void UIPvpLoseView::Construct(PvpResultScreens& screens) {
    _screens = &screens;
    if (platform::View* view = GetGameObject().GetComponent<platform::View>()) {
        _view = platform::Ref<platform::View>(view);
        _shown = view->ShowStarted.Subscribe([this] { OnShowStarted(); });
        _hidden = view->HideStarted.Subscribe([this] { OnHideStarted(); });
        _hideFinished = view->HideFinished.Subscribe([this] { OnHideFinished(); });
    }
}

void UIPvpLoseView::Start() {
    if (platform::Button* button = _continueButton.Get()) {
        _clicked = button->Clicked.Subscribe([this] { OnContinueClicked(); });
    }
}

// The handlers capture this, so they must be detached before the component goes away. View and
// button are reached through refs and skipped when a ref yields null.
void UIPvpLoseView::OnDestroy() {
    if (platform::View* view = _view.Get()) {
        view->ShowStarted.Unsubscribe(_shown);
        view->HideStarted.Unsubscribe(_hidden);
        view->HideFinished.Unsubscribe(_hideFinished);
    }
    if (platform::Button* button = _continueButton.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

void UIPvpLoseView::SetPanelsActive(bool active) {
    for (const std::string& path : _panelsToHideWhenInvisible) {
        if (platform::GameObject* node = GetGameObject().Find(path)) {
            node->SetActive(active);
        }
    }
}

void UIPvpLoseView::OnShowStarted() {
    // Looked up anew on each show, so a controller from an earlier show is not reused. Without one
    // the method returns before _wasShown is set, and the next hide then reports nothing.
    _pvpLoseScreenController = _screens != nullptr ? _screens->Lose() : nullptr;
    if (_pvpLoseScreenController == nullptr) {
        platform::Log::Error("UIPvpLoseView", "OnShowStarted",
                             "no PvP lose screen controller for this battle");
        return;
    }
    _wasShown = true;
    if (platform::Button* button = _continueButton.Get()) {
        button->SetInteractable(true);
    }
    SetPanelsActive(true);
    if (UIKit::UIContainerAnimation* animation = _continueContainerAnimation.Get()) {
        animation->GetGameObject().SetActive(true);
        animation->Run({});
    }
    // Prepared once and kept in _current: the counts shown, the amounts applied and both tracking
    // events must come from the same data.
    _current = _pvpLoseScreenController->PrepareRewards();
    ShowCount(_rewardText.Get(), _rewardTextAnimation.Get(), _rewardTextFormat, _current.Soft);
    ShowCount(_rewardStarsText.Get(), _rewardStarsTextAnimation.Get(), _rewardStarsTextFormat,
              _current.Stars);
    _pvpLoseScreenController->ApplyRewards(_current);
    _pvpLoseScreenController->TrackLevelFinishEvent(_current);
}

void UIPvpLoseView::OnHideStarted() {
    if (!_wasShown || _pvpLoseScreenController == nullptr) {
        return;
    }
    // Cleared before reporting, so a second hide signal without a new show in between sends no
    // second rewards event.
    _wasShown = false;
    _pvpLoseScreenController->TrackLevelRewardsEvent(_current);
    if (platform::Button* button = _continueButton.Get()) {
        button->SetInteractable(false);
    }
}

void UIPvpLoseView::OnHideFinished() {
    SetPanelsActive(false);
}

void UIPvpLoseView::OnContinueClicked() {
    if (platform::Button* button = _continueButton.Get()) {
        // Locked before anything else so that a repeated click can't ask for the interstitial and
        // the menu twice; the next successful show unlocks it.
        button->SetInteractable(false);
    }
    if (_pvpLoseScreenController == nullptr) {
        return;
    }
    // The interstitial is requested before leaving for the menu; keep this order.
    _pvpLoseScreenController->RequestInterstitial();
    _pvpLoseScreenController->GoToMenu();
}

}  // namespace brevok::Pvp::UI
