/*
 * Drives the frame loop by a frame count or by elapsed unscaled time.
 */
#include "support/FrameStepper.h"

namespace testing_support {

void FrameStepper::Step(int frames, double dt) {
    for (int i = 0; i < frames; ++i) {
        _loop.Step(dt);
    }
}

void FrameStepper::StepSeconds(double seconds, double dt) {
    // The small slack keeps rounding in the summed frame times from costing an extra frame.
    double end = _clock.UnscaledTime() + seconds - 1e-9;
    while (_clock.UnscaledTime() < end) {
        _loop.Step(dt);
    }
}

}  // namespace testing_support
