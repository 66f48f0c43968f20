// One raw input event, the same whether it came from SDL or from an input
// script: a finger going down, moving or going up at a screen position
// (pixels, bottom-left origin, y up), the back button, or a keyboard key
// going down (its KeyCode, Keys.h).
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace platform {

enum class InputEventKind : std::uint8_t { Down, Move, Up, Back, Key };

struct InputEvent {
    InputEventKind kind = InputEventKind::Down;
    int finger = 0;
    glm::vec2 position{0.0f};
    // The key of a Key event.
    std::int32_t key = 0;

    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

}  // namespace platform
