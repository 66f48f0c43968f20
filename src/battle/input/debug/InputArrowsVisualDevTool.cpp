/*
 * Ties a panel toggle to the battle's TargetArrow: Initialize copies the arrows' current state
 * into _isVisible, and DrawGUI passes later changes back.
 */
#include "battle/input/debug/InputArrowsVisualDevTool.h"

#include "battle/input/TargetArrow.h"
#include "platform/devpanel/IDevToolGui.h"

namespace brevok::Gameplays {

InputArrowsVisualDevTool::InputArrowsVisualDevTool(platform::DevToolController* controller,
                                                   TargetArrow* targetArrow)
    : BaseDevToolHandler(controller, DEV_GROUP, DEV_TOOL, false, true), _targetArrow(targetArrow) {}

bool InputArrowsVisualDevTool::IsAvailable() const {
    return BaseDevToolHandler::IsAvailable() && _targetArrow != nullptr;
}

void InputArrowsVisualDevTool::Initialize() {
    BaseDevToolHandler::Initialize();
    if (IsAvailable()) {
        _isVisible = _targetArrow->IsEnabled();
    }
}

void InputArrowsVisualDevTool::DrawGUI(platform::IDevToolGui& gui) {
    const bool visible = gui.Toggle(_isVisible, SHOW_TOGGLE);
    // Acts on a change alone, so redrawing the page leaves the arrows as they are. Needs
    // _targetArrow non-null, which IsAvailable tests.
    if (visible != _isVisible) {
        _isVisible = visible;
        _targetArrow->SetEnabled(visible);
    }
}

}  // namespace brevok::Gameplays
