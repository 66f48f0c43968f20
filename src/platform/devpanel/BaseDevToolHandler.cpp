/*
 * Connects a page to its tab in the controller. Initialize registers a callback that captures this
 * and keeps the returned id; a nonzero id marks the page as registered, which stops a second
 * registration and tells Dispose what to remove.
 */
#include "platform/devpanel/BaseDevToolHandler.h"

#include "platform/devpanel/DevToolsGUIExtensions.h"
#include "platform/devpanel/IDevToolGui.h"

namespace platform {

BaseDevToolHandler::BaseDevToolHandler(DevToolController* controller, std::string tab, std::string_view title,
                                       bool isShowVisualToggle, bool isVisibleByDefault)
    : _devToolController(controller),
      _devGroup(std::move(tab)),
      _devTool(std::string(title) + ":"),
      _isVisibleByDefault(isVisibleByDefault),
      _isShowVisualToggle(isShowVisualToggle) {}

void BaseDevToolHandler::Initialize() {
    if (!IsAvailable() || _callbackId != 0) {
        return;
    }
    _callbackId = _devToolController->AddHandler(_devGroup, [this](IDevToolGui& gui) { Draw(gui); });
    _isVisible = _isVisibleByDefault;
}

// Must run before the page is destroyed, because the controller's callback points at it and the
// destructor does not unregister.
void BaseDevToolHandler::Dispose() {
    if (_devToolController != nullptr && _callbackId != 0) {
        _devToolController->RemoveHandler(_devGroup, _callbackId);
    }
    // Makes a repeated Dispose do nothing and lets Initialize register again.
    _callbackId = 0;
}

void BaseDevToolHandler::Draw(IDevToolGui& gui) {
    gui.BeginPage(_devTool);
    gui.BeginVertical(DevToolsGUIExtensions::STYLE_BOX);
    if (_isShowVisualToggle) {
        // The toggle is drawn even while the body is hidden, so the page can be reopened.
        _isVisible = gui.Toggle(_isVisible, _devTool);
    } else {
        gui.Label(_devTool);
    }
    if (!_isShowVisualToggle || _isVisible) {
        DrawGUI(gui);
    }
    gui.EndVertical();
    gui.EndPage();
}

}  // namespace platform
