/*
 * Turns taps and drags into a queue of touches, one for each frame, which Feed hands to the input
 * system in order. Gestures queued back to back play one after the other.
 */
#include "composition/harness/HumanFinger.h"

#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"

namespace project::harness {

using platform::InputEventKind;

HumanFinger::HumanFinger(platform::InputSystem& input, const platform::Camera& camera)
    : _input(input), _camera(camera) {}

void HumanFinger::Tap(glm::vec2 screenPixels) {
    _touches.push_back({InputEventKind::Down, screenPixels, false});
    _touches.push_back({InputEventKind::Up, screenPixels, false});
}

void HumanFinger::Drag(std::span<const Stop> stops) {
    if (stops.size() < 2) {
        return;
    }
    // Stops holding 2, 21 and 3 frames queue 2 + (8 + 21) + (8 + 3) + 1 = 43 touches.
    _touches.push_back({InputEventKind::Down, stops.front().World, true});
    // The down is itself the first held frame, so the count starts at 1.
    for (int frame = 1; frame < stops.front().HoldFrames; ++frame) {
        _touches.push_back({InputEventKind::Move, stops.front().World, true});
    }
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const glm::vec2 from = stops[i - 1].World;
        const glm::vec2 to = stops[i].World;
        for (int frame = 1; frame <= SlideFrames; ++frame) {
            // The fraction runs from 1/8 to 1, so the slide ends exactly on the stop.
            const float along = static_cast<float>(frame) / static_cast<float>(SlideFrames);
            _touches.push_back({InputEventKind::Move, from + (to - from) * along, true});
        }
        for (int frame = 0; frame < stops[i].HoldFrames; ++frame) {
            _touches.push_back({InputEventKind::Move, to, true});
        }
    }
    _touches.push_back({InputEventKind::Up, stops.back().World, true});
}

void HumanFinger::Feed() {
    if (_touches.empty()) {
        return;
    }
    const Touch touch = _touches.front();
    _touches.pop_front();
    const glm::vec2 pixels = touch.IsWorld ? _camera.WorldToScreen(touch.Point) : touch.Point;
    _input.Push(platform::InputEvent{touch.Kind, 0, pixels});
}

}  // namespace project::harness
