/*
 * Connects a button's click to TooltipSystem. Awake settles which button and params to use and
 * subscribes, OnClicked asks the system to show the tooltip, and OnDestroy unsubscribes.
 * UIShowTooltipByButton reuses all of this and differs only in its registration.
 */
#include "menu/ui_kit/UITooltipButtonListener.h"

#include "menu/ui_kit/TooltipSystem.h"
#include "menu/ui_kit/UITooltipParams.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace Dravik::Tooltips {

void UITooltipButtonListener::Register(platform::ComponentRegistry& registry,
                                       platform::di::ComponentInjectors& injectors) {
    injectors.Register<UITooltipButtonListener>(registry, "UITooltipButtonListener")
        .Field("button", &UITooltipButtonListener::_button)
        .Field("tooltipParams", &UITooltipButtonListener::_uiTooltipParams);
}

// Fills the base class's own members, which therefore have to stay protected. The pointers must be
// formed through UIShowTooltipByButton, since C++ refuses a derived class a pointer to a protected
// member named through the base.
void UIShowTooltipByButton::Register(platform::ComponentRegistry& registry,
                                     platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIShowTooltipByButton>(registry, "UIShowTooltipByButton")
        .Field("uiButton", &UIShowTooltipByButton::_button)
        .Field("tooltipParams", &UIShowTooltipByButton::_uiTooltipParams);
}

void UITooltipButtonListener::Construct(TooltipSystem& tooltipSystem) {
    _tooltipSystem = &tooltipSystem;
}

void UITooltipButtonListener::Awake() {
    if (_button.Get() == nullptr) {
        _button = platform::Ref<platform::Button>(GetGameObject().GetComponent<platform::Button>());
    }
    if (_uiTooltipParams.Get() == nullptr) {
        _uiTooltipParams = platform::Ref<UITooltipParams>(GetGameObject().GetComponent<UITooltipParams>());
    }
    // With no button in the field or on this object, nothing is subscribed and the component stays
    // idle.
    if (platform::Button* button = _button.Get()) {
        _clicked = button->Clicked.Subscribe([this] { OnClicked(); });
    }
}

void UITooltipButtonListener::OnDestroy() {
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

// Params() is called at each click, so a term or parameter changed since the last one is used. A
// click before Construct, or without params, does nothing.
void UITooltipButtonListener::OnClicked() {
    UITooltipParams* params = _uiTooltipParams.Get();
    if (_tooltipSystem != nullptr && params != nullptr) {
        _tooltipSystem->ShowTooltip(params->Params());
    }
}

}  // namespace Dravik::Tooltips
