// The project controller's device switches on this platform: the frame-rate cap and SDL's
// touch-as-mouse hint are applied; multi-touch is always on in our input, and there are no quality
// levels to switch, so those two are kept as settings only.
#pragma once

#include "app/project/IProjectPlatformSettings.h"
#include "platform/di/Inject.h"
#include "platform/runner/DeviceSettings.h"

namespace project {

class ProjectPlatformSettings final : public app::IProjectPlatformSettings {
public:
    using Interfaces = platform::di::Interfaces<app::IProjectPlatformSettings>;
    using Inject = platform::di::Inject<platform::DeviceSettings&>;
    explicit ProjectPlatformSettings(platform::DeviceSettings& device) : _device(device) {}

    void SetMultiTouchEnabled(bool enabled) override { _multiTouch = enabled; }
    void SetSimulateMouseWithTouches(bool simulate) override {
        _device.SetSimulateMouseWithTouches(simulate);
    }
    void SetTargetFrameRate(int framesPerSecond) override { _device.SetTargetFrameRate(framesPerSecond); }
    void SetQualityLevel(int level, bool) override { _qualityLevel = level; }

    [[nodiscard]] bool MultiTouchEnabled() const { return _multiTouch; }
    [[nodiscard]] int QualityLevel() const { return _qualityLevel; }

private:
    platform::DeviceSettings& _device;
    bool _multiTouch = true;
    int _qualityLevel = 0;
};

}  // namespace project
