/*
 * Fits the screen area into a window by trimming at most one side, and converts window pixels to
 * the area's own coordinates.
 */
#include "platform/input/DesignViewport.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace platform {

DesignViewport DesignViewport::Fit(glm::ivec2 windowPixels) {
    DesignViewport viewport;
    viewport._window = glm::max(windowPixels, glm::ivec2(0));
    viewport._topLeft = glm::ivec2(0);
    viewport._size = viewport._window;
    // Returns before the aspect division, which a zero height would break.
    if (viewport.IsEmpty()) {
        viewport._size = glm::ivec2(0);
        return viewport;
    }
    const glm::ivec2 window = viewport._window;
    const float aspect = static_cast<float>(window.x) / static_cast<float>(window.y);
    if (aspect > DesignAspect) {
        // A 1920x1080 window gives 607.5, rounded to 608, with the left edge at (1920 - 608) / 2 =
        // 656. The clamp keeps at least one pixel in a very narrow result.
        const int width = std::clamp(static_cast<int>(std::lround(window.y * DesignAspect)), 1, window.x);
        viewport._size = {width, window.y};
        viewport._topLeft = {(window.x - width) / 2, 0};
    } else if (aspect < TallestAspect) {
        // A 900x2400 window gives a height of 2100 with its top at 150.
        const int height = std::clamp(static_cast<int>(std::lround(window.x / TallestAspect)), 1, window.y);
        viewport._size = {window.x, height};
        viewport._topLeft = {0, (window.y - height) / 2};
    }
    return viewport;
}

glm::vec2 DesignViewport::ToScreen(glm::vec2 windowPixel) const {
    // Measures up from the area's bottom edge: in that 900x2400 window, y 2250 becomes 0 and y 150
    // becomes 2100.
    return {windowPixel.x - static_cast<float>(_topLeft.x),
            static_cast<float>(_topLeft.y + _size.y) - windowPixel.y};
}

bool DesignViewport::Contains(glm::vec2 windowPixel) const {
    const glm::vec2 screen = ToScreen(windowPixel);
    // Edges count as inside: a touch at the very rim of a window with no bars is still a touch.
    return !IsEmpty() && screen.x >= 0.0f && screen.y >= 0.0f && screen.x <= static_cast<float>(_size.x) &&
           screen.y <= static_cast<float>(_size.y);
}

}  // namespace platform
