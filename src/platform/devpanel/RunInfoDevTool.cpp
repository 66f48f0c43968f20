/*
 * Writes the clock's frame, times and smoothed rate as labels, then the screen size and the run's
 * own lines. It reads its sources afresh at every draw, and a null screen or run info just leaves
 * those lines out.
 */
#include "platform/devpanel/RunInfoDevTool.h"

#include <fmt/core.h>

#include "platform/core/Clock.h"
#include "platform/devpanel/IDevToolGui.h"

namespace platform {

RunInfoDevTool::RunInfoDevTool(DevToolController* controller, Clock& clock, const DevToolScreen* screen,
                               const DevToolRunInfo* runInfo)
    : BaseDevToolHandler(controller, Tab, Title, true, true),
      _clock(clock),
      _screen(screen),
      _runInfo(runInfo) {}

void RunInfoDevTool::DrawGUI(IDevToolGui& gui) {
    const float dt = _clock.UnscaledDeltaTime();
    // A rate that reads steadily: a tenth of each new frame.
    _smoothedFrameSeconds = _smoothedFrameSeconds <= 0.0f ? dt : _smoothedFrameSeconds * 0.9f + dt * 0.1f;
    // The first draw takes dt whole. After that, 0.020 s held and a new frame of 0.010 s give
    // 0.019 s, about 53 fps. Zero, as before time has moved, shows as 0 fps.
    const double fps = _smoothedFrameSeconds > 0.0f ? 1.0 / _smoothedFrameSeconds : 0.0;
    gui.Label(fmt::format("Frame: {}", _clock.FrameCount()));
    gui.Label(fmt::format("Time: {:.1f} s (unscaled {:.1f} s)", _clock.Time(), _clock.UnscaledTime()));
    gui.Label(fmt::format("Rate: {:.0f} fps, time scale {:.2f}", fps, _clock.TimeScale()));
    if (_screen != nullptr) {
        gui.Label(fmt::format("Screen: {:.0f} x {:.0f} px", _screen->pixels.x, _screen->pixels.y));
    }
    if (_runInfo != nullptr) {
        for (const auto& [name, value] : _runInfo->lines) {
            gui.Label(fmt::format("{}: {}", name, value));
        }
    }
}

}  // namespace platform
