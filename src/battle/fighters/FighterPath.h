// The points a fighter flies through, held in place: lanes have four nodes, so a fighter's path
// never needs the heap.
#pragma once

#include <array>
#include <cassert>
#include <span>

#include <glm/vec2.hpp>

namespace brevok::Gameplays {

class FighterPath {
public:
    static constexpr int Capacity = 8;

    FighterPath() = default;
    // Asserts that points fit.
    explicit FighterPath(std::span<const glm::vec2> points) {
        assert(points.size() <= Capacity && "FighterPath: too many points");
        for (const glm::vec2& point : points) {
            _points[static_cast<std::size_t>(_count++)] = point;
        }
    }

    [[nodiscard]] int Count() const { return _count; }
    [[nodiscard]] bool Empty() const { return _count == 0; }
    [[nodiscard]] glm::vec2 operator[](int index) const {
        return _points.at(static_cast<std::size_t>(index));
    }
    // Moves every point but the first and the last.
    void ShiftInnerPoints(glm::vec2 offset) {
        for (int i = 1; i + 1 < _count; ++i) {
            _points[static_cast<std::size_t>(i)] += offset;
        }
    }
    [[nodiscard]] std::span<const glm::vec2> Points() const {
        return {_points.data(), static_cast<std::size_t>(_count)};
    }

private:
    // The count before the points: with the first points it shares the fighter's hot cache line.
    int _count = 0;
    std::array<glm::vec2, Capacity> _points{};
};

}  // namespace brevok::Gameplays
