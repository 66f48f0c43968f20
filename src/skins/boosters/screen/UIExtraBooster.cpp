/*
 * Joins the offer's own button and the slot's action button into one component. A tap runs the
 * slot's current action, and when that action button asks to open a held booster, the request is
 * raised again on this component's event with the same id. Both subscriptions live from OnEnable
 * to OnDisable, so a disabled offer reacts to neither.
 */
#include "skins/boosters/screen/UIExtraBooster.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "skins/boosters/UIBoosterIcon.h"
#include "skins/boosters/store/UIBoosterSlotActionButton.h"

namespace brevok::Boosters {

void UIExtraBooster::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIExtraBooster>("UIExtraBooster")
        .Field("button", &UIExtraBooster::_button)
        .Field("actionButton", &UIExtraBooster::_actionButton)
        .Field("boosterIcon", &UIExtraBooster::_boosterIcon)
        .Field("placement", &UIExtraBooster::_placement);
}

void UIExtraBooster::OnEnable() {
    // An id of 0 means not subscribed. The test keeps a second enable from subscribing twice,
    // which would run the action twice for one tap. A button that cannot be resolved leaves the id
    // at 0, so a later enable tries again.
    if (platform::Button* button = _button.Get(); button != nullptr && _buttonClicked == 0) {
        _buttonClicked = button->Clicked.Subscribe([this] { OnButtonClicked(); });
    }
    if (UIBoosterSlotActionButton* action = _actionButton.Get(); action != nullptr && _openStoredRequested == 0) {
        _openStoredRequested = action->OpenStoredRequested.Subscribe(
            [this](const std::string& boosterId) { OpenStoredRequested.Invoke(boosterId); });
    }
}

void UIExtraBooster::OnDisable() {
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_buttonClicked);
    }
    if (UIBoosterSlotActionButton* action = _actionButton.Get()) {
        action->OpenStoredRequested.Unsubscribe(_openStoredRequested);
    }
    // Reset even when a widget is already gone; a leftover id would make the next OnEnable skip
    // its subscription.
    _buttonClicked = 0;
    _openStoredRequested = 0;
}

void UIExtraBooster::Setup(const std::string& boosterId) {
    if (UIBoosterSlotActionButton* action = _actionButton.Get()) {
        // The screen's offer asks for the mini store when gems are short.
        action->Setup(boosterId, _placement, true);
    }
    if (UIBoosterIcon* icon = _boosterIcon.Get()) {
        icon->ShowRewardIcon(boosterId);
    }
}

void UIExtraBooster::Show() {
    if (UIBoosterSlotActionButton* action = _actionButton.Get()) {
        action->Show();
    }
}

// Show and Hide reach the action button only. The icon and the offer's own button stay as they
// are, which is why OnButtonClicked has to ask for visibility itself.
void UIExtraBooster::Hide() {
    if (UIBoosterSlotActionButton* action = _actionButton.Get()) {
        action->Hide();
    }
}

void UIExtraBooster::OnButtonClicked() {
    UIBoosterSlotActionButton* action = _actionButton.Get();
    // The offer acts only once the screen has shown it.
    if (action != nullptr && action->IsVisible()) {
        action->ExecuteCurrentAction();
    }
}

}  // namespace brevok::Boosters
