// Vertical scroll positioning: which normalised position (1 top, 0 bottom) brings a child of
// the content into view, and a routine that scrolls there over time.
//
// These take the numbers a scroll view holds, so any vertical scroll view can use them.
// Content no taller than its viewport has nothing to scroll: the position is 1 (the top).
// Main thread only for the routine.
#pragma once

#include <functional>

#include "platform/core/Clock.h"
#include "platform/scene/Routine.h"

namespace app {

class UIScrollRectExtensions {
public:
    // 1 - ((-0.5 * viewport) - childY) / (content - viewport), clamped to [0, 1]; childY is the
    // child's position in the content's local space.
    [[nodiscard]] static float GetSnapToVerticalPositionToBringChildIntoView(float childY,
                                                                             float contentHeight,
                                                                             float viewportHeight);

    // Moves from start to target over duration seconds of scaled time, setting the position once
    // a frame, then sets target exactly and ends (duration 0: target in the first step, the end
    // on the next, even with the clock paused). setPosition must outlive the routine.
    [[nodiscard]] static platform::Routine ScrollToVerticalPositionAnimatedRoutine(
        const platform::Clock& clock, float start, float target, float duration,
        std::function<void(float position)> setPosition);
};

}  // namespace app
