// The base of path finders over an IGrid. The grid must outlive the finder. Main thread only.
#pragma once

#include <span>

#include <glm/vec3.hpp>

#include "app/grid/IGrid.h"
#include "app/grid/Path.h"

namespace app {

class Pathfinder {
public:
    explicit Pathfinder(IGrid& grid) : _grid(grid) {}
    virtual ~Pathfinder() = default;
    Pathfinder(const Pathfinder&) = delete;
    Pathfinder& operator=(const Pathfinder&) = delete;

    // Rebuilds the grid's model (GenerateField).
    void Scan() { _grid.GenerateField(); }
    void Scan(std::span<const platform::Collider2D* const> collidersToIgnore) {
        _grid.GenerateField(collidersToIgnore);
    }

    // The path between two cells; Path::Empty() when there is none.
    [[nodiscard]] virtual Path FindPath(const Node& start, const Node& target) = 0;
    // The path between the cells under two world positions.
    [[nodiscard]] virtual Path FindPath(glm::vec3 source, glm::vec3 target) = 0;

protected:
    IGrid& _grid;
};

}  // namespace app
