// The device switches ProjectController sets once at start: multi-touch, touches reported as
// the mouse too, the target frame rate and the quality level. Implemented by the platform's
// input and display side; main thread only.
#pragma once

namespace app {

class IProjectPlatformSettings {
public:
    virtual ~IProjectPlatformSettings() = default;
    virtual void SetMultiTouchEnabled(bool enabled) = 0;
    virtual void SetSimulateMouseWithTouches(bool simulate) = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    // applyExpensiveChanges: apply at once even what stalls a frame.
    virtual void SetQualityLevel(int level, bool applyExpensiveChanges) = 0;
};

}  // namespace app
