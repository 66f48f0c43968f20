/*
 * Converts between cell coordinates and world positions in two stages: cell to local by pitch
 * arithmetic, and local to world by the object's transform. FieldStartPos anchors both directions,
 * and Apply performs the rounding and clamping they share. The z axis takes part in the pitch
 * arithmetic but bypasses the transform.
 */
#include "app/grid/Field.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/scene/Transform.h"

namespace app {

glm::vec3 Field::WorldSize() const {
    return Pitch() * glm::vec3(_count);
}

glm::vec3 Field::FieldStartPos() const {
    glm::vec3 pitch = Pitch();
    // Half the extent less half a pitch puts cell 0 at its centre: with 4 cells of pitch 1 it sits
    // at 2 - 0.5 = 1.5, and cell 3 at -1.5.
    return pitch * (glm::vec3(_count) * 0.5f) - pitch * 0.5f;
}

void Field::SetCount(glm::ivec3 count) {
    // At least one cell per axis keeps count - 1, the upper clamp limit in Apply, from going below
    // 0.
    _count = glm::max(count, glm::ivec3(1));
}

glm::vec3 Field::Apply(glm::vec3 cell, ReturningOption option) const {
    // The options are bits, so both steps can run. With a count of 4, 3.6 rounds to 4 and is then
    // clamped to 3.
    if ((option & Rounded) != 0) {
        // nearbyint rounds ties to even under the default rounding mode.
        cell = glm::vec3(std::nearbyint(cell.x), std::nearbyint(cell.y), std::nearbyint(cell.z));
    }
    if ((option & Clamped) != 0) {
        cell = glm::clamp(cell, glm::vec3(0.0f), glm::vec3(_count - 1));
    }
    return cell;
}

bool Field::IsInside(glm::vec3 cell) const {
    for (int axis = 0; axis < 3; ++axis) {
        // Phrased as a negated range test so that NaN, which fails both comparisons, counts as
        // outside.
        if (!(cell[axis] >= 0.0f && cell[axis] < static_cast<float>(_count[axis]))) {
            return false;
        }
    }
    return true;
}

glm::vec3 Field::GetWorldFromField(glm::vec3 cell, ReturningOption option) const {
    glm::vec3 local = FieldStartPos() - Apply(cell, option) * Pitch();
    const platform::Transform& transform = GetTransform();
    // Scale comes first, then rotation, then translation; scaling after the rotation would skew
    // the grid when the x and y scales differ.
    glm::vec2 scaled = glm::vec2(local);
    if (!_isScaleIgnore) {
        scaled *= transform.LossyScale();
    }
    float radians = glm::radians(transform.Rotation());
    float c = std::cos(radians);
    float s = std::sin(radians);
    glm::vec2 rotated(c * scaled.x - s * scaled.y, s * scaled.x + c * scaled.y);
    glm::vec2 world = transform.Position() + rotated;
    return {world.x, world.y, local.z};
}

glm::vec3 Field::GetWorldFromField(float x, float y, float z, ReturningOption option) const {
    return GetWorldFromField(glm::vec3(x, y, z), option);
}

std::optional<glm::vec3> Field::GetWorldFromFieldNullable(glm::vec3 cell, ReturningOption option) const {
    if (!IsInside(cell)) {
        return std::nullopt;
    }
    return GetWorldFromField(cell, option);
}

std::optional<glm::vec3> Field::GetWorldFromFieldNullable(float x, float y, float z,
                                                          ReturningOption option) const {
    return GetWorldFromFieldNullable(glm::vec3(x, y, z), option);
}

glm::vec3 Field::GetFieldFromWorld(glm::vec3 world, ReturningOption option) const {
    glm::vec2 localXY = GetTransform().InverseTransformPoint(glm::vec2(world));
    glm::vec3 local(localXY, world.z);
    glm::vec3 start = FieldStartPos();
    glm::vec3 pitch = Pitch();
    glm::vec3 cell(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        // A zero pitch would divide by zero; such an axis has nothing to count.
        if (_size[axis] > 0.0f && pitch[axis] != 0.0f) {
            // Solves local = start - cell * pitch for cell. With 4 cells of pitch 1, local 0.5
            // gives (1.5 - 0.5) / 1 = 1.
            cell[axis] = (start[axis] - local[axis]) / pitch[axis];
        }
    }
    return Apply(cell, option);
}

std::optional<glm::vec3> Field::GetFieldFromWorldNullable(glm::vec3 world, ReturningOption option) const {
    glm::vec3 cell = GetFieldFromWorld(world, option);
    // Tests the coordinate after the option, unlike GetWorldFromFieldNullable, so with Clamped a
    // position beyond the edge yields the edge cell instead of none.
    if (!IsInside(cell)) {
        return std::nullopt;
    }
    return cell;
}

}  // namespace app
