// The developer panel's "Connectivity" page ("APP" tab): the reported status, a switch that
// forces the game offline (to see the offline panels without pulling the cable) and a refresh.
// Bound as a page; made only with the panel. Main thread only.
#pragma once

#include "platform/connectivity/Connectivity.h"
#include "platform/devpanel/BaseDevToolHandler.h"

namespace project::Connectivity {

class ConnectivityDevTool final : public platform::BaseDevToolHandler {
public:
    static constexpr const char* Tab = "APP";
    static constexpr const char* Title = "Connectivity";
    static constexpr const char* ForceOffline = "Force offline";

    using Inject = platform::di::Inject<platform::DevToolController*, platform::ConnectivityCheck&>;
    ConnectivityDevTool(platform::DevToolController* controller,
                        platform::ConnectivityCheck& connectivityCheck);

protected:
    void DrawGUI(platform::IDevToolGui& gui) override;

private:
    platform::ConnectivityCheck& _connectivityCheck;
};

}  // namespace project::Connectivity
