// A regular 3D grid of equal cells centred on its object, converting between (possibly
// fractional) cell coordinates and world positions.
//
// Per axis the pitch is size + offset; cell 0 sits at local (pitch * count - pitch) / 2 and
// indices grow towards the negative axis. Cell -> world goes through the object's world
// position and rotation (about z, the scene being 2D; world z is the local z) and, unless the
// scale is ignored (the default), its world scale; world -> cell always goes through the
// object's full inverse transform, scale included, so with a scale other than 1 and the scale
// ignored the two conversions are not inverse. A coordinate is inside when 0 <= c < count on
// every axis. Lives as its object does; main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace app {

class Field final : public platform::Component {
public:
    // Flags applied to a coordinate: Rounded (to the nearest whole number, ties to even) first,
    // then Clamped (to [0, count - 1] of its axis).
    enum ReturningOption : std::uint8_t { Default = 0, Clamped = 1, Rounded = 2 };

    [[nodiscard]] glm::ivec3 Size() const { return _count; }
    [[nodiscard]] glm::vec3 CellSize() const { return _size; }
    [[nodiscard]] glm::vec3 WorldSize() const;
    // The local position of cell 0.
    [[nodiscard]] glm::vec3 FieldStartPos() const;

    // Authored values: cell size (default 1), the gap added to it (default 0), the cell counts
    // (default 1, at least 1 each) and whether cell -> world ignores the object's scale (default true).
    void SetCellSize(glm::vec3 size) { _size = size; }
    void SetOffset(glm::vec3 offset) { _offset = offset; }
    void SetCount(glm::ivec3 count);
    void SetScaleIgnore(bool isScaleIgnore) { _isScaleIgnore = isScaleIgnore; }

    // The world position of a cell coordinate after the option.
    [[nodiscard]] glm::vec3 GetWorldFromField(glm::vec3 cell, ReturningOption option = Default) const;
    [[nodiscard]] glm::vec3 GetWorldFromField(float x, float y, float z,
                                              ReturningOption option = Default) const;
    // As GetWorldFromField; none when the coordinate (before the option) lies outside the grid.
    [[nodiscard]] std::optional<glm::vec3> GetWorldFromFieldNullable(glm::vec3 cell,
                                                                     ReturningOption option = Default) const;
    [[nodiscard]] std::optional<glm::vec3> GetWorldFromFieldNullable(float x, float y, float z,
                                                                     ReturningOption option = Default) const;
    // The cell coordinate of a world position after the option; 0 on an axis whose cell size
    // or pitch leaves no cells to count.
    [[nodiscard]] glm::vec3 GetFieldFromWorld(glm::vec3 world, ReturningOption option = Default) const;
    // As GetFieldFromWorld; none when the result lies outside the grid.
    [[nodiscard]] std::optional<glm::vec3> GetFieldFromWorldNullable(glm::vec3 world,
                                                                     ReturningOption option = Default) const;

    // True when 0 <= coordinate < count on every axis.
    [[nodiscard]] bool IsInside(glm::vec3 cell) const;

private:
    [[nodiscard]] glm::vec3 Pitch() const { return _size + _offset; }
    [[nodiscard]] glm::vec3 Apply(glm::vec3 cell, ReturningOption option) const;

    glm::vec3 _offset{0.0f};
    glm::vec3 _size{1.0f};
    glm::ivec3 _count{1};
    bool _isScaleIgnore = true;
};

}  // namespace app
