#include "app/components/UIScrollRectExtensions.h"

#include <algorithm>

namespace app {

float UIScrollRectExtensions::GetSnapToVerticalPositionToBringChildIntoView(float childY, float contentHeight,
                                                                            float viewportHeight) {
    float scrollable = contentHeight - viewportHeight;
    // Nothing to scroll, and the formula would divide by zero (or flip its sign).
    if (!(scrollable > 0.0f)) {
        return 1.0f;
    }
    return std::clamp(1.0f - ((-0.5f * viewportHeight) - childY) / scrollable, 0.0f, 1.0f);
}

platform::Routine UIScrollRectExtensions::ScrollToVerticalPositionAnimatedRoutine(
    const platform::Clock& clock, float start, float target, float duration,
    std::function<void(float position)> setPosition) {
    // With no duration there is nothing to animate, and a paused clock must not hold it forever.
    if (!(duration > 0.0f)) {
        setPosition(target);
        co_await platform::NextFrame();
        setPosition(target);
        co_return;
    }
    float t = 0.0f;
    while (t <= duration) {
        t += clock.DeltaTime();
        setPosition(start + (target - start) * std::clamp(t / duration, 0.0f, 1.0f));
        co_await platform::NextFrame();
    }
    setPosition(target);
}

}  // namespace app
