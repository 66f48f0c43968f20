// One finger of a person on the screen: it plays one gesture at a time over real frames, pushing
// downs, moves and ups into the input system as the window does. A tap is a down in one frame and
// an up in the next. A drag touches down on its first stop, slides to each next stop over a few
// frames, holds there for the stop's frames and lifts at the last one. Stops are world points: the
// finger follows where the game's main camera shows them in every frame it plays, as a person's eye
// follows a moving map.
//
// Feed it once before each frame is stepped. The input system and the camera must outlive it.
// Main thread only.
#pragma once

#include <deque>
#include <span>

#include <glm/vec2.hpp>

#include "platform/input/InputEvent.h"

namespace platform {
class Camera;
class InputSystem;
}  // namespace platform

namespace project::harness {

class HumanFinger {
public:
    // A point a drag goes through and how long the finger rests there.
    struct Stop {
        glm::vec2 World{0.0f};
        int HoldFrames = 1;
    };

    // Frames a slide from one stop to the next takes.
    static constexpr int SlideFrames = 8;

    HumanFinger(platform::InputSystem& input, const platform::Camera& camera);

    // Queues a tap at a screen point (pixels, y up).
    void Tap(glm::vec2 screenPixels);
    // Queues a drag through stops; fewer than two stops queue nothing.
    void Drag(std::span<const Stop> stops);
    // Pushes this frame's part of the gesture, if any.
    void Feed();
    // A gesture is queued or being played.
    [[nodiscard]] bool IsBusy() const { return !_touches.empty(); }
    // Frames the queued gestures still take.
    [[nodiscard]] int FramesLeft() const { return static_cast<int>(_touches.size()); }

private:
    // What the finger does in one frame.
    struct Touch {
        platform::InputEventKind Kind = platform::InputEventKind::Move;
        glm::vec2 Point{0.0f};
        bool IsWorld = false;
    };

    platform::InputSystem& _input;
    const platform::Camera& _camera;
    std::deque<Touch> _touches;
};

}  // namespace project::harness
