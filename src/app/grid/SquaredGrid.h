// The square grid the A* finder searches, laid over the Field on the same object: it samples
// the physics once per GenerateField to mark each cell of the x-y plane walkable or blocked.
//
// A cell is blocked when a collider on the test layers overlaps the circle of half a cell's
// width at its centre, unless that collider is one the caller asked to ignore. Neighbours come
// in the fixed order (-1,-1), (-1,0), (-1,1), (0,-1), (0,1), (1,-1), (1,0), (1,1), diagonals
// offered even between two blocked cells; the heuristic is 14 per diagonal and 10 per
// straight step. The overlap query is given through Construct and must outlive the grid; the
// model stays as generated until the next GenerateField. Main thread only.
#pragma once

#include <cstdint>
#include <span>

#include "app/grid/Field.h"
#include "app/grid/ICircleOverlapQuery.h"
#include "app/grid/IGrid.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"

namespace app {

class SquaredGrid final : public platform::Component, public IGrid {
public:
    // Makes it available to templates as "SquaredGrid" with its fields "_collisionTestMask" and
    // "_snappingMode" (the option flags as a number).
    static void Register(platform::ComponentRegistry& registry);

    void Construct(ICircleOverlapQuery& physics) { _physics = &physics; }

    // Authored values: the layers that block cells (default all) and the option for conversions.
    void SetCollisionTestMask(std::int32_t mask) { _collisionTestMask = mask; }
    void SetSnappingMode(Field::ReturningOption mode) { _snappingMode = mode; }

    // The field's cell counts along x and y.
    [[nodiscard]] glm::ivec2 Size() const override;
    [[nodiscard]] const NodeModel& Model() const override { return _model; }
    [[nodiscard]] Neighbours GetNeighbours(const Node& node) const override;
    [[nodiscard]] int GetHeuristic(const Node& nodeA, const Node& nodeB) const override;
    // Rebuilds the model; needs a Field on the object and the overlap query (asserted).
    void GenerateField() override;
    void GenerateField(std::span<const platform::Collider2D* const> collidersToIgnore) override;
    [[nodiscard]] glm::vec3 GetWorld(const Node& node) const override;
    // The cell under worldPosition, truncated toward zero, as a new walkable node.
    [[nodiscard]] Node GetField(glm::vec3 worldPosition) const override;

private:
    [[nodiscard]] const Field& RequireField() const;

    const ICircleOverlapQuery* _physics = nullptr;
    mutable Field* _field = nullptr;
    NodeModel _model;
    std::int32_t _collisionTestMask = -1;
    Field::ReturningOption _snappingMode = Field::Default;
};

}  // namespace app
