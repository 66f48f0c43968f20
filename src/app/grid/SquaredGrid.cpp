/*
 * Samples the physics world into a model of walkable and blocked cells, then serves that model to
 * path finders. GenerateField must run first, as GetNeighbours reads only the stored model and
 * doesn't notice later changes in the world. Position conversions go to the Field on the same
 * object, so they follow its current transform and not the one at sampling time.
 */
#include "app/grid/SquaredGrid.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "platform/scene/GameObject.h"

namespace app {

void SquaredGrid::Register(platform::ComponentRegistry& registry) {
    registry.Register<SquaredGrid>("SquaredGrid")
        .Field("_collisionTestMask", &SquaredGrid::_collisionTestMask)
        .Field("_snappingMode", &SquaredGrid::_snappingMode);
}

const Field& SquaredGrid::RequireField() const {
    // The pointer is cached between calls and looked up again once the component is gone.
    if (_field == nullptr || _field->IsDestroyed()) {
        _field = GetComponent<Field>();
    }
    assert(_field != nullptr && "SquaredGrid: needs a Field on the same object");
    return *_field;
}

glm::ivec2 SquaredGrid::Size() const {
    return glm::ivec2(RequireField().Size());
}

Neighbours SquaredGrid::GetNeighbours(const Node& node) const {
    Neighbours neighbours;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) {
                continue;
            }
            int x = node.FieldX + dx;
            int y = node.FieldY + dy;
            // Bounds come from the model, not the Field, so an empty model yields no neighbours.
            // Skipping the centre leaves at most eight cells, exactly what Neighbours can hold.
            if (x < 0 || y < 0 || x >= _model.SizeX() || y >= _model.SizeY()) {
                continue;
            }
            neighbours.Add(_model.At(x, y));
        }
    }
    return neighbours;
}

int SquaredGrid::GetHeuristic(const Node& nodeA, const Node& nodeB) const {
    int dx = std::abs(nodeA.FieldX - nodeB.FieldX);
    int dy = std::abs(nodeA.FieldY - nodeB.FieldY);
    // Takes as many diagonal steps as fit and goes straight for the rest: 3 cells across and 1 up
    // cost 14 * 1 + 10 * 2 = 34. Adjacent cells give 10 or 14, so the path finder uses it as the
    // step cost too.
    return 14 * std::min(dx, dy) + 10 * std::abs(dx - dy);
}

void SquaredGrid::GenerateField() {
    GenerateField({});
}

void SquaredGrid::GenerateField(std::span<const platform::Collider2D* const> collidersToIgnore) {
    assert(_physics != nullptr && "SquaredGrid->GenerateField: Construct was not called");
    // Looked up afresh even when the cached one is alive, so a rebuild uses the Field the object
    // has now.
    _field = GetComponent<Field>();
    const Field& field = RequireField();
    glm::ivec3 count = field.Size();
    _model = NodeModel(count.x, count.y);
    // Half the cell's x size without the offset, so the circle doesn't widen with the gap between
    // cells.
    float radius = field.CellSize().x * 0.5f;
    for (int x = 0; x < count.x; ++x) {
        for (int y = 0; y < count.y; ++y) {
            glm::vec3 world = field.GetWorldFromField(static_cast<float>(x), static_cast<float>(y), 0.0f);
            const platform::Collider2D* hit =
                _physics->OverlapCircle(glm::vec2(world), radius, _collisionTestMask);
            // Ignored colliders are matched by address.
            bool walkable = hit == nullptr || std::find(collidersToIgnore.begin(), collidersToIgnore.end(),
                                                        hit) != collidersToIgnore.end();
            _model.At(x, y) = Node{walkable, x, y};
        }
    }
}

glm::vec3 SquaredGrid::GetWorld(const Node& node) const {
    return RequireField().GetWorldFromField(static_cast<float>(node.FieldX), static_cast<float>(node.FieldY),
                                            0.0f, _snappingMode);
}

Node SquaredGrid::GetField(glm::vec3 worldPosition) const {
    glm::vec3 cell = RequireField().GetFieldFromWorld(worldPosition, _snappingMode);
    // The casts drop the fraction: 2.9 becomes 2 unless _snappingMode has already rounded it to 3.
    // Walkable is true so that the probe equals the model's node for an open cell in the path
    // finder's sets and maps.
    return Node{true, static_cast<int>(cell.x), static_cast<int>(cell.y)};
}

}  // namespace app
