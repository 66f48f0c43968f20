/*
 * Shows a tooltip when its button is clicked: Awake finds the button and the params and
 * subscribes, OnDestroy unsubscribes, and each click reads the params anew.
 */
#include "core_upgrades/core/screen/UITooltipUIButtonListener.h"

#include "menu/ui_kit/TooltipSystem.h"
#include "menu/ui_kit/UITooltipParams.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace brevok::CoreUpgrades::External {

void UITooltipUIButtonListener::Register(platform::ComponentRegistry& registry,
                                         platform::di::ComponentInjectors& injectors) {
    injectors.Register<UITooltipUIButtonListener>(registry, "UITooltipUIButtonListener")
        .Field("button", &UITooltipUIButtonListener::_button)
        .Field("uiTooltipParams", &UITooltipUIButtonListener::_uiTooltipParams);
}

void UITooltipUIButtonListener::Construct(Dravik::Tooltips::TooltipSystem& tooltipSystem) {
    _tooltipSystem = &tooltipSystem;
}

void UITooltipUIButtonListener::Awake() {
    // A field left empty in the template is filled from this object; if there is no button here
    // either, nothing is subscribed and no click arrives.
    if (_button.Get() == nullptr) {
        _button = platform::Ref<platform::Button>(GetGameObject().GetComponent<platform::Button>());
    }
    if (_uiTooltipParams.Get() == nullptr) {
        _uiTooltipParams = platform::Ref<Dravik::Tooltips::UITooltipParams>(
            GetGameObject().GetComponent<Dravik::Tooltips::UITooltipParams>());
    }
    if (platform::Button* button = _button.Get()) {
        _clicked = button->Clicked.Subscribe([this] { OnButtonClicked(); });
    }
}

void UITooltipUIButtonListener::OnDestroy() {
    // The handler captures a bare this, so it has to go before the component does. A button that
    // is already gone has no handler left to remove.
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
    _clicked = 0;
}

void UITooltipUIButtonListener::OnButtonClicked() {
    Dravik::Tooltips::UITooltipParams* params = _uiTooltipParams.Get();
    if (_tooltipSystem != nullptr && params != nullptr) {
        _tooltipSystem->ShowTooltip(params->Params());
    }
}

}  // namespace brevok::CoreUpgrades::External
