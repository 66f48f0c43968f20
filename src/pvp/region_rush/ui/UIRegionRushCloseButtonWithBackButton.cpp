/*
 * Merges two sources, the on-screen button and the back button, into the single CloseRequested
 * event. Construct has to run before Awake for the back button to be heard, because Awake
 * subscribes once and does not try again.
 */
#include "pvp/region_rush/ui/UIRegionRushCloseButtonWithBackButton.h"

#include "menu/shell/BackButtonWrapper.h"
#include "platform/ui/Button.h"

namespace brevok::RegionRush::UI {

void UIRegionRushCloseButtonWithBackButton::Register(platform::ComponentRegistry& registry,
                                                     platform::di::ComponentInjectors& injectors) {
    injectors
        .Register<UIRegionRushCloseButtonWithBackButton>(registry, "UIRegionRushCloseButtonWithBackButton")
        .Field("closeButton", &UIRegionRushCloseButtonWithBackButton::_closeButton);
}

void UIRegionRushCloseButtonWithBackButton::Construct(Menu::BackButtonWrapper& backButton) {
    _backButton = &backButton;
}

void UIRegionRushCloseButtonWithBackButton::Awake() {
    // A second Awake would subscribe again and overwrite the stored ids. One click would then
    // raise CloseRequested twice, and OnDestroy could no longer remove the first subscriptions.
    if (_awake) {
        return;
    }
    _awake = true;
    if (platform::Button* button = _closeButton.Get()) {
        _clicked = button->Clicked.Subscribe([this] { CloseRequested.Invoke(); });
    }
    if (_backButton != nullptr) {
        _back = _backButton->BackButtonRaised.Subscribe([this] { CloseRequested.Invoke(); });
    }
}

// Both handlers capture this, so they must be removed before the component goes away.
void UIRegionRushCloseButtonWithBackButton::OnDestroy() {
    if (platform::Button* button = _closeButton.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
    if (_backButton != nullptr) {
        _backButton->BackButtonRaised.Unsubscribe(_back);
    }
}

}  // namespace brevok::RegionRush::UI
