// RunInfoDevTool: the "Run" page of the "APP" tab: frame, times and rate,
// the screen and safe area, and what the run was started with.
#pragma once

#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/devpanel/DevToolRunInfo.h"

namespace platform {

class Clock;

class RunInfoDevTool final : public BaseDevToolHandler {
public:
    static constexpr const char* Tab = "APP";
    static constexpr const char* Title = "Run";

    using Inject = di::Inject<DevToolController*, Clock&, DevToolScreen*, DevToolRunInfo*>;
    RunInfoDevTool(DevToolController* controller, Clock& clock, const DevToolScreen* screen,
                   const DevToolRunInfo* runInfo);

protected:
    void DrawGUI(IDevToolGui& gui) override;

private:
    Clock& _clock;
    const DevToolScreen* _screen;
    const DevToolRunInfo* _runInfo;
    float _smoothedFrameSeconds = 0.0f;
};

}  // namespace platform
