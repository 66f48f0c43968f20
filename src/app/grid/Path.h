// A found path: its cells from start to end and the world position of each. Empty when no
// path was found. A value type.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "app/grid/Node.h"

namespace app {

struct Path {
    std::vector<Node> Graph;
    std::vector<glm::vec3> World;

    // No path: two empty arrays.
    [[nodiscard]] static Path Empty() { return {}; }
    [[nodiscard]] bool IsEmpty() const { return Graph.empty(); }
};

}  // namespace app
