// The views mix and tween colours as four floats in 0..1 (red, green, blue, alpha); the renderer
// takes bytes. These convert between the two.
#pragma once

#include <algorithm>
#include <cmath>

#include <glm/vec4.hpp>

#include "platform/render/Color.h"

namespace brevok::Gameplays {

[[nodiscard]] inline glm::vec4 ToLinear(platform::Color color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

[[nodiscard]] inline platform::Color ToBytes(const glm::vec4& color) {
    auto byte = [](float value) {
        return static_cast<std::uint8_t>(
            std::lround(std::clamp(std::isnan(value) ? 0.0f : value, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace brevok::Gameplays
