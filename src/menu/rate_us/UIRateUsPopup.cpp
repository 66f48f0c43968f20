/*
 * Runs the star popup and its delayed close overlay, two components that work as a pair. Show
 * stores the caller's callback, sets the stars and starts the overlay's fade. Star taps only
 * change the slider value, while the rate button and the overlay both hide the popup. The answer
 * is sent from Finish once the hide has finished; Finish also serves a missing Popup component and
 * destruction.
 */
#include "menu/rate_us/UIRateUsPopup.h"

#include <algorithm>
#include <cmath>

#include "menu/shell/UIHideByBackButton.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/Popup.h"
#include "platform/ui/UiTweens.h"

namespace brevok::Menu {

void UIRateUsPopup::Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIRateUsPopup>(registry, POPUP_NAME);
}

void UIRateUsPopup::Awake() {
    platform::GameObject& root = GetGameObject();
    _popup = platform::Ref<platform::Popup>(root.GetComponent<platform::Popup>());
    _rateButton = platform::Ref<platform::Button>(platform::FindPart<platform::Button>(root, "panel/rate"));
    _rateButtonDisabled = platform::Ref<platform::GameObject>(root.Find("panel/rate_disabled"));
    if (platform::Button* rate = _rateButton.Get()) {
        _rateClicked = rate->Clicked.Subscribe([this] { Rate(); });
    }
    // Each star button sets the slider to its own value.
    for (int star = 1; star <= MaxStars; ++star) {
        auto* button = platform::FindPart<platform::Button>(root, "panel/stars/" + std::to_string(star));
        if (button != nullptr) {
            // The star number is captured by value, so each button keeps its own; a star missing
            // from the template is skipped.
            _stars.emplace_back(platform::Ref<platform::Button>(button),
                                button->Clicked.Subscribe([this, star] { SetSliderValue(static_cast<float>(star)); }));
        }
    }
    if (platform::Popup* popup = _popup.Get()) {
        _hidden = popup->HideFinished.Subscribe([this] { Finish(); });
    }
}

void UIRateUsPopup::OnDestroy() {
    // A popup destroyed before its hide has finished still answers its caller. After a finished
    // hide the callback is already empty, so nothing is sent twice.
    Finish();
    if (platform::Button* rate = _rateButton.Get()) {
        rate->Clicked.Unsubscribe(_rateClicked);
    }
    for (auto& [button, id] : _stars) {
        if (platform::Button* target = button.Get()) {
            target->Clicked.Unsubscribe(id);
        }
    }
    if (platform::Popup* popup = _popup.Get()) {
        popup->HideFinished.Unsubscribe(_hidden);
    }
}

void UIRateUsPopup::Show(int estimateOnOpen, std::string placement, bool immediately,
                         std::function<void(bool isRated, int rating)> closed) {
    (void)placement;
    _closed = std::move(closed);
    // The estimate follows the same rule as a tap: 7 opens with 5 stars, and 0 or less opens with
    // none and the rate button off.
    SetSliderValue(static_cast<float>(estimateOnOpen));
    // Cleared on each show, so that a rating from an earlier show is not reported again.
    _isRated = false;
    GetGameObject().SetActive(true);
    if (platform::Popup* popup = _popup.Get()) {
        popup->Show();
    }
    if (auto* close = GetGameObject().GetComponentInChildren<UIRateUsCloseButton>(true)) {
        close->Show(immediately);
    }
}

void UIRateUsPopup::SetSliderValue(float value) {
    // Rounding up comes before the limits: 3.2 becomes 4, 5.4 becomes 6 and is cut to 5, and -2
    // becomes 0.
    const float rating = std::clamp(std::ceil(value), 0.0f, static_cast<float>(MaxStars));
    _sliderValue = rating;
    const bool any = rating > 0.0f;
    if (platform::Button* rate = _rateButton.Get()) {
        // At 0 stars the button is both disabled and hidden, and the disabled look takes its
        // place.
        rate->SetInteractable(any);
        rate->GetGameObject().SetActive(any);
    }
    if (platform::GameObject* disabled = _rateButtonDisabled.Get()) {
        disabled->SetActive(!any);
    }
    ShowStars();
}

bool UIRateUsPopup::IsRateInteractable() const {
    const platform::Button* rate = _rateButton.Get();
    return rate != nullptr && rate->IsInteractable() && rate->GetGameObject().ActiveSelf();
}

void UIRateUsPopup::ShowStars() {
    for (int star = 1; star <= MaxStars; ++star) {
        if (platform::GameObject* fill = GetGameObject().Find("panel/stars/" + std::to_string(star) + "/fill")) {
            // At a value of 3, stars 1 to 3 are filled and 4 and 5 are not.
            fill->SetActive(static_cast<float>(star) <= _sliderValue);
        }
    }
}

void UIRateUsPopup::Rate() {
    // Must be set before hiding, because Finish reads it when the hide ends. Without a Popup no
    // hide event comes, so Finish is called directly.
    _isRated = true;
    if (platform::Popup* popup = _popup.Get()) {
        popup->Hide();
    } else {
        Finish();
    }
}

// Leaves the rated flag alone but keeps the chosen stars: picking 4 and then closing reports false
// and 4.
void UIRateUsPopup::Close() {
    if (platform::Popup* popup = _popup.Get()) {
        popup->Hide();
    } else {
        Finish();
    }
}

void UIRateUsPopup::Finish() {
    if (!_closed) {
        return;
    }
    // The callback is moved out and the member cleared before the call, so it runs at most once
    // per Show. A callback that shows this popup again can then store a new one without losing it
    // here.
    auto closed = std::move(_closed);
    _closed = nullptr;
    closed(_isRated, static_cast<int>(_sliderValue));
}

void UIRateUsCloseButton::Register(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIRateUsCloseButton>(registry, "UIRateUsCloseButton")
        .Field("showDelay", &UIRateUsCloseButton::_showDelay)
        .Field("showDuration", &UIRateUsCloseButton::_showDuration)
        .Field("hideDuration", &UIRateUsCloseButton::_hideDuration);
}

void UIRateUsCloseButton::Awake() {
    platform::GameObject& object = GetGameObject();
    _popup = platform::Ref<UIRateUsPopup>(object.GetComponentInParent<UIRateUsPopup>());
    platform::CanvasGroup* group = object.GetComponent<platform::CanvasGroup>();
    // The fades need a canvas group, so one is added when the object has none.
    _canvasGroup = platform::Ref<platform::CanvasGroup>(group != nullptr ? group : &object.AddComponent<platform::CanvasGroup>());
    _button = platform::Ref<platform::Button>(object.GetComponent<platform::Button>());
    _hideByBackButton = platform::Ref<UIHideByBackButton>(object.GetComponentInParent<UIHideByBackButton>());
    if (platform::Button* button = _button.Get()) {
        _clicked = button->Clicked.Subscribe([this] {
            if (UIRateUsPopup* popup = _popup.Get()) {
                popup->Close();
            }
        });
    }
    if (platform::Popup* popup = object.GetComponentInParent<platform::Popup>()) {
        _hiding = popup->HideStarted.Subscribe([this] {
            if (_tweens != nullptr && _canvasGroup.Get() != nullptr) {
                // Both fades carry this as their tag. Killing the running one first keeps two
                // tweens from driving the same alpha.
                _tweens->Kill(platform::TweenTag(this));
                platform::UiTween::Fade(*_tweens, *_canvasGroup.Get(), 0.0f, _hideDuration).SetUpdate(true).SetId(this);
            }
        });
    }
}

void UIRateUsCloseButton::OnDestroy() {
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
    // The fade in has a completion callback that captures this, so no tween may outlive the
    // component.
    if (_tweens != nullptr) {
        _tweens->Kill(platform::TweenTag(this));
    }
}

void UIRateUsCloseButton::Show(bool immediately) {
    if (_tweens != nullptr) {
        // A fade left from an earlier show must go first, or its completion could open the overlay
        // too early.
        _tweens->Kill(platform::TweenTag(this));
    }
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0.0f);
    }
    SetOpen(false);
    if (_tweens == nullptr || _canvasGroup.Get() == nullptr) {
        // With no fade there is no completion to wait for, so the overlay opens at once; otherwise
        // the popup could not be closed through it.
        SetOpen(true);
        return;
    }
    // With the default times the fade starts after 1.5 seconds and the overlay works after 1.8.
    // With immediately only the delay goes, so it works after 0.3.
    platform::UiTween::Fade(*_tweens, *_canvasGroup.Get(), 1.0f, _showDuration)
        .SetDelay(immediately ? 0.0f : _showDelay)
        .SetUpdate(true)
        .SetId(this)
        .OnComplete([this] { SetOpen(true); });
}

bool UIRateUsCloseButton::IsInteractable() const {
    const platform::Button* button = _button.Get();
    return button != nullptr && button->IsInteractable();
}

// Switches the back button and the overlay together, so that neither can close the popup before
// the other. Either part may be absent.
void UIRateUsCloseButton::SetOpen(bool open) {
    if (UIHideByBackButton* hider = _hideByBackButton.Get()) {
        hider->SetDisableState(!open);
    }
    if (platform::Button* button = _button.Get()) {
        button->SetInteractable(open);
    }
}

}  // namespace brevok::Menu
