// DesignViewport: where the game's portrait screen sits inside a window, and
// how window pixels map onto it.
//
// The game is laid out for a 9:16 portrait screen. A window of that shape, or
// a taller phone shape up to 9:21, is filled whole (the UI's safe areas and
// anchors absorb the difference); a wider window (landscape, square, tablet)
// shows a centred 9:16 area with bars beside it, and a window taller than
// 9:21 a centred 9:21 area with bars above and below. The camera, the UI
// canvas, the input and screenshots all use this area as "the screen".
// A value type; sizes are whole pixels of the renderer's output.
#pragma once

#include <glm/vec2.hpp>

namespace platform {

class DesignViewport {
public:
    // Width over height of the design: portrait 9:16.
    static constexpr float DesignAspect = 9.0f / 16.0f;
    // The tallest window shape that is still filled whole (a 9:21 phone).
    static constexpr float TallestAspect = 9.0f / 21.0f;
    // A window is never made smaller than this, in window points: half the default window.
    static constexpr glm::ivec2 MinimumWindowPoints{270, 480};

    // A 540x960 window, filled whole.
    DesignViewport() = default;

    // The area for a window of this many pixels; a side of zero or less gives an empty area.
    [[nodiscard]] static DesignViewport Fit(glm::ivec2 windowPixels);

    [[nodiscard]] glm::ivec2 WindowPixels() const { return _window; }
    // The area's top-left corner in window pixels (origin top-left, y down, as SDL counts).
    [[nodiscard]] glm::ivec2 TopLeft() const { return _topLeft; }
    [[nodiscard]] glm::ivec2 Size() const { return _size; }
    [[nodiscard]] bool IsEmpty() const { return _size.x <= 0 || _size.y <= 0; }
    // True when there are no bars.
    [[nodiscard]] bool FillsWindow() const { return _topLeft == glm::ivec2(0) && _size == _window; }

    // A window pixel (origin top-left, y down) as a screen pixel of the area (origin bottom-left,
    // y up); points on the bars land outside 0..Size.
    [[nodiscard]] glm::vec2 ToScreen(glm::vec2 windowPixel) const;
    // True when a window pixel lies on the area (its edges included) rather than on a bar.
    [[nodiscard]] bool Contains(glm::vec2 windowPixel) const;

    friend bool operator==(const DesignViewport&, const DesignViewport&) = default;

private:
    glm::ivec2 _window{540, 960};
    glm::ivec2 _topLeft{0, 0};
    glm::ivec2 _size{540, 960};
};

}  // namespace platform
