// Vertical scroll positioning: which normalised position (1 top, 0 bottom) brings a child of
// the content into view, and a routine that scrolls there over time.
//
// The number forms take what a scroll view holds; the scroll-view forms read it from a ScrollView
// (the child's pivot in the content's space, the content's and the viewport's heights). Content no
// taller than its viewport, or no content, has nothing to scroll: the position is 1 (the top).
// Routines hold their scroll view and layout group weakly and do nothing once they are gone.
// Main thread only.
#pragma once

#include <functional>

#include "platform/core/Clock.h"
#include "platform/scene/Routine.h"
#include "platform/ui/UiFwd.h"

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

    // The position above for child, a node inside the scroll view's content.
    [[nodiscard]] static float GetSnapToVerticalPositionToBringChildIntoView(
        const platform::ScrollView& scrollView, const platform::RectTransform& child);
    // Sets the vertical normalised position to bring child into view, at once.
    static void JumpToVerticalPositionInstant(platform::ScrollView& scrollView,
                                              const platform::RectTransform& child);
    // Sets the vertical normalised position (clamped to [0, 1] by the scroll view); the horizontal one stays.
    static void ScrollToVerticalPosition(platform::ScrollView& scrollView, float position);
    // Scrolls from the current position to child's snap position (taken once, at the start) over
    // duration seconds of the clock's scaled time.
    [[nodiscard]] static platform::Routine ScrollToVerticalPositionAnimatedRoutine(
        const platform::Clock& clock, platform::ScrollView& scrollView, const platform::RectTransform& child,
        float duration);
    // Waits for the end of this frame, then, if the group still exists, computes its horizontal and
    // vertical sizes and lays out its children horizontally then vertically; ends a frame later.
    [[nodiscard]] static platform::Routine RefreshLayoutRoutine(platform::LayoutGroup& layoutGroup);
};

}  // namespace app
