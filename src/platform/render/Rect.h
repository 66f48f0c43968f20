// An axis-aligned rectangle in a y-up space (world units or screen pixels):
// min is the bottom-left corner.
#pragma once

#include <glm/vec2.hpp>

namespace platform {

struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    [[nodiscard]] glm::vec2 Max() const { return min + size; }
    [[nodiscard]] glm::vec2 Center() const { return min + size * 0.5f; }
    [[nodiscard]] bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
    }
};

}  // namespace platform
