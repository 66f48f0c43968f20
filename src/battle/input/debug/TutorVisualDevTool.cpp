/*
 * Ties a panel toggle to the battle's SimpleTutorial: Initialize copies the hint's current state
 * into _isVisible, and DrawGUI passes later changes back.
 */
#include "battle/input/debug/TutorVisualDevTool.h"

#include "battle/input/SimpleTutorial.h"
#include "platform/devpanel/IDevToolGui.h"

namespace brevok::Gameplays {

TutorVisualDevTool::TutorVisualDevTool(platform::DevToolController* controller,
                                       SimpleTutorial* simpleTutorial)
    : BaseDevToolHandler(controller, DEV_GROUP, DEV_TOOL, false, true), _simpleTutorial(simpleTutorial) {}

bool TutorVisualDevTool::IsAvailable() const {
    return BaseDevToolHandler::IsAvailable() && _simpleTutorial != nullptr;
}

// The base is initialised first, and the hint is read only when IsAvailable has confirmed the
// pointer is not null.
void TutorVisualDevTool::Initialize() {
    BaseDevToolHandler::Initialize();
    if (IsAvailable()) {
        _isVisible = _simpleTutorial->IsEnabled();
    }
}

void TutorVisualDevTool::DrawGUI(platform::IDevToolGui& gui) {
    const bool visible = gui.Toggle(_isVisible, SHOW_TOGGLE);
    if (visible != _isVisible) {
        _isVisible = visible;
        _simpleTutorial->SetEnabled(visible);
    }
}

}  // namespace brevok::Gameplays
