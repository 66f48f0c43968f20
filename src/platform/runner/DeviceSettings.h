// What the game may set of the display and input once at start: the frame-rate cap of window runs
// and whether SDL also reports touches as the mouse. Headless runs step as fast as they can and keep
// the cap only as a setting. Main thread only.
#pragma once

namespace platform {

class DeviceSettings {
public:
    // Frames per second a window run does not exceed; 0 or less keeps the runner's own cap.
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    [[nodiscard]] int TargetFrameRate() const { return _targetFrameRate; }
    // Sets SDL's touch-mouse hint; the input translator never counts those mouse events twice.
    void SetSimulateMouseWithTouches(bool simulate);
    [[nodiscard]] bool SimulateMouseWithTouches() const { return _simulateMouseWithTouches; }

private:
    int _targetFrameRate = 0;
    bool _simulateMouseWithTouches = true;
};

}  // namespace platform
