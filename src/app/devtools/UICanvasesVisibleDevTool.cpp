/*
 * Draws two buttons side by side and turns a press into a stored state plus an event.
 */
#include "app/devtools/UICanvasesVisibleDevTool.h"

#include "platform/devpanel/IDevToolGui.h"

namespace app {

UICanvasesVisibleDevTool::UICanvasesVisibleDevTool(platform::DevToolController* controller)
    : BaseDevToolHandler(controller, DEV_GROUP, DEV_TOOL, true, true) {}

void UICanvasesVisibleDevTool::DrawGUI(platform::IDevToolGui& gui) {
    gui.BeginHorizontal();
    if (gui.Button(SHOW)) {
        Show();
    }
    if (gui.Button(HIDE)) {
        Hide();
    }
    gui.EndHorizontal();
}

void UICanvasesVisibleDevTool::SetVisible(bool visible) {
    // Stored before the event is raised, so a handler that reads IsVisible gets the new value.
    _isCanvasesVisible = visible;
    VisibleStateChanged.Invoke(visible);
}

}  // namespace app
