// The views mix and tween colours as four floats in 0..1 (red, green, blue, alpha); the renderer
// takes bytes. These convert between the two.
#pragma once

#include <glm/vec4.hpp>

#include "platform/render/Color.h"

namespace brevok::Gameplays {

[[nodiscard]] inline glm::vec4 ToLinear(platform::Color color) {
    return color.ToVector();
}

[[nodiscard]] inline platform::Color ToBytes(const glm::vec4& color) {
    return platform::Color::FromVector(color);
}

}  // namespace brevok::Gameplays
