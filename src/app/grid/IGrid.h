// A grid a path finder searches: its cells, their neighbours and costs, and the conversions
// between cells and world positions.
//
// The model is built by GenerateField and stays as it is until the next call; references
// to it are valid until then. Main thread only.
#pragma once

#include <span>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/grid/Neighbours.h"
#include "app/grid/Node.h"
#include "app/grid/NodeModel.h"

namespace platform {
class Collider2D;
}

namespace app {

class IGrid {
public:
    virtual ~IGrid() = default;

    // Cells along each axis.
    [[nodiscard]] virtual glm::ivec2 Size() const = 0;
    [[nodiscard]] virtual const NodeModel& Model() const = 0;
    // The model's cells around node, in the grid's fixed order.
    [[nodiscard]] virtual Neighbours GetNeighbours(const Node& node) const = 0;
    // The estimated cost between two cells.
    [[nodiscard]] virtual int GetHeuristic(const Node& nodeA, const Node& nodeB) const = 0;
    // Rebuilds the model from the world; cells covered only by collidersToIgnore stay walkable.
    virtual void GenerateField() = 0;
    virtual void GenerateField(std::span<const platform::Collider2D* const> collidersToIgnore) = 0;
    // The world position of node's cell.
    [[nodiscard]] virtual glm::vec3 GetWorld(const Node& node) const = 0;
    // A walkable probe node for the cell under a world position (not the model's node).
    [[nodiscard]] virtual Node GetField(glm::vec3 worldPosition) const = 0;
};

}  // namespace app
