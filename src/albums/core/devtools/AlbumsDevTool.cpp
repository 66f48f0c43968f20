/*
 * Draws the page on each DrawGUI call: the state lines from Describe first, then the buttons, so
 * what a press changes shows in the labels from the next draw on.
 */
#include "albums/core/devtools/AlbumsDevTool.h"

#include "albums/core/devtools/AlbumsDevActions.h"
#include "platform/devpanel/IDevToolGui.h"

namespace brevok::App::Albums::DevTools {

void AlbumsDevTool::DrawGUI(platform::IDevToolGui& gui) {
    for (const std::string& line : _actions.Describe()) {
        gui.Label(line);
    }
    if (gui.Button("Open next pack")) {
        _actions.OpenNextPack();
    }
    if (gui.Button("Move clock to expiry")) {
        _actions.Expire();
    }
    if (gui.Button("Run window turn")) {
        _actions.RunWindowTurn();
    }
}

}  // namespace brevok::App::Albums::DevTools
