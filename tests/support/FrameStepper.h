// A manual clock, frame loop and task scheduler for tests: Step(n, dt) runs n
// frames of dt seconds each; nothing depends on the wall clock. The stepper
// installs its scheduler as the current one of the constructing thread for
// its whole life, so tasks and awaitables work in any test that has one.
#pragma once

#include <cstdint>

#include "platform/async/TaskScheduler.h"
#include "platform/core/Clock.h"
#include "platform/loop/FrameLoop.h"

namespace testing_support {

class FrameStepper {
public:
    FrameStepper() { _scheduler.Install(); }
    FrameStepper(const FrameStepper&) = delete;
    FrameStepper& operator=(const FrameStepper&) = delete;

    // Runs frames frames of dt seconds.
    void Step(int frames = 1, double dt = 1.0 / 60.0);
    // Runs frames of dt until at least seconds of unscaled time have passed.
    void StepSeconds(double seconds, double dt = 1.0 / 60.0);

    platform::Clock& Clock() { return _clock; }
    platform::FrameLoop& Loop() { return _loop; }
    platform::TaskScheduler& Scheduler() { return _scheduler; }

private:
    platform::Clock _clock;
    platform::FrameLoop _loop{_clock};
    // Last, so it goes first and destroys leftover task frames while the loop still exists.
    platform::TaskScheduler _scheduler{_loop};
};

}  // namespace testing_support
