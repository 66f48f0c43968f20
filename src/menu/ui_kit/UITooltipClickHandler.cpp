/*
 * Polls the first finger each frame and asks TooltipSystem to hide the tooltip on a press. Awake
 * falls back to the view on this object when the field gives none.
 */
#include "menu/ui_kit/UITooltipClickHandler.h"

#include "menu/ui_kit/TooltipSystem.h"
#include "menu/ui_kit/UITooltipView.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/GameObject.h"

namespace Dravik::Tooltips {

void UITooltipClickHandler::Register(platform::ComponentRegistry& registry,
                                     platform::di::ComponentInjectors& injectors) {
    injectors.Register<UITooltipClickHandler>(registry, "UITooltipClickHandler")
        .Field("tooltipView", &UITooltipClickHandler::_tooltipView);
}

// input may be null; Update then returns at once and taps hide nothing.
void UITooltipClickHandler::Construct(TooltipSystem& tooltipSystem, platform::InputSystem* input) {
    _tooltipSystem = &tooltipSystem;
    _input = input;
}

void UITooltipClickHandler::Awake() {
    if (_tooltipView.Get() == nullptr) {
        _tooltipView = platform::Ref<UITooltipView>(GetGameObject().GetComponent<UITooltipView>());
    }
}

void UITooltipClickHandler::Update() {
    const UITooltipView* view = _tooltipView.Get();
    if (_input == nullptr || _tooltipSystem == nullptr || view == nullptr || !view->IsShowingTooltip()) {
        return;
    }
    platform::Finger finger;
    // finger is read only after TryGetFinger succeeds. Testing wentDown instead of mere contact
    // makes a held finger count once, at its press.
    if (_input->TryGetFinger(0, finger) && finger.wentDown) {
        _tooltipSystem->HideTooltip();
    }
}

}  // namespace Dravik::Tooltips
