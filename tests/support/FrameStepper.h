// A manual clock and frame loop for tests: Step(n, dt) runs n frames of dt
// seconds each; nothing depends on the wall clock.
#pragma once

#include <cstdint>

#include "platform/core/Clock.h"
#include "platform/loop/FrameLoop.h"

namespace testing_support {

class FrameStepper {
public:
    FrameStepper() = default;
    FrameStepper(const FrameStepper&) = delete;
    FrameStepper& operator=(const FrameStepper&) = delete;

    // Runs frames frames of dt seconds.
    void Step(int frames = 1, double dt = 1.0 / 60.0);
    // Runs frames of dt until at least seconds of unscaled time have passed.
    void StepSeconds(double seconds, double dt = 1.0 / 60.0);

    platform::Clock& Clock() { return _clock; }
    platform::FrameLoop& Loop() { return _loop; }

private:
    platform::Clock _clock;
    platform::FrameLoop _loop{_clock};
};

}  // namespace testing_support
