// One node of a lane: its two borders across the lane's width.
#pragma once

#include <glm/vec2.hpp>

namespace brevok::Gameplays {

struct PathNode {
    glm::vec2 Left{0.0f, 0.0f};
    glm::vec2 Right{0.0f, 0.0f};

    // Left + (Right - Left) x step, unclamped: 0 the left border, 1 the right, 0.5 the middle.
    [[nodiscard]] glm::vec2 GetPointByStep(float step) const { return Left + (Right - Left) * step; }
};

}  // namespace brevok::Gameplays
