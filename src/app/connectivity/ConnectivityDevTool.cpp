/*
 * Draws the page afresh on every DrawGUI call from the connectivity check's current state and
 * passes the developer's input straight back to it; the page keeps no copy of that state.
 */
#include "app/connectivity/ConnectivityDevTool.h"

#include <string>

#include "platform/devpanel/IDevToolGui.h"

namespace project::Connectivity {

ConnectivityDevTool::ConnectivityDevTool(platform::DevToolController* controller,
                                         platform::ConnectivityCheck& connectivityCheck)
    : BaseDevToolHandler(controller, Tab, Title, true, false), _connectivityCheck(connectivityCheck) {}

void ConnectivityDevTool::DrawGUI(platform::IDevToolGui& gui) {
    std::string status = _connectivityCheck.IsConnected() ? "online" : "offline";
    if (_connectivityCheck.IsProbing()) {
        status += " (checking)";
    }
    gui.Label("Status: " + status);
    // Toggle gives back the state after this draw, so SetForcedOffline runs only when the
    // developer flips it.
    const bool forced = gui.Toggle(_connectivityCheck.IsForcedOffline(), ForceOffline);
    if (forced != _connectivityCheck.IsForcedOffline()) {
        _connectivityCheck.SetForcedOffline(forced);
    }
    if (gui.Button("REFRESH", !_connectivityCheck.IsProbing())) {
        _connectivityCheck.Refresh();
    }
}

}  // namespace project::Connectivity
