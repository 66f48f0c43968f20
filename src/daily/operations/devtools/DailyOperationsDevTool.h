// The developer panel's "Daily operations" page ("GAME" tab): the day check, today's missions with
// their objective and modifier, a start button per mission and the modifier's reroll. Bound as a
// page; made only with the panel. Main thread.
#pragma once

#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/di/Inject.h"

namespace brevok::App::DailyOperations::DevTools {

class DailyOperationsDevActions;

class DailyOperationsDevTool final : public platform::BaseDevToolHandler {
public:
    static constexpr const char* Tab = "GAME";
    static constexpr const char* Title = "Daily operations";

    using Inject = platform::di::Inject<platform::DevToolController*, DailyOperationsDevActions&>;
    DailyOperationsDevTool(platform::DevToolController* controller, DailyOperationsDevActions& actions);

protected:
    void DrawGUI(platform::IDevToolGui& gui) override;

private:
    DailyOperationsDevActions& _actions;
};

}  // namespace brevok::App::DailyOperations::DevTools
