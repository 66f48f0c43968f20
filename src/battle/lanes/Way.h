// One cached lane: the target and its four nodes (none for the building itself).
#pragma once

#include <array>
#include <optional>

#include "battle/lanes/PathNode.h"

namespace brevok::Gameplays {

class Building;

struct Way {
    static constexpr int NodesCount = 4;
    using Nodes = std::array<PathNode, NodesCount>;

    const Building* Target = nullptr;
    std::optional<Nodes> Path;
};

}  // namespace brevok::Gameplays
