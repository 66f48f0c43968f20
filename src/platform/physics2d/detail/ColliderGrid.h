// The broad phase: a uniform grid of square cells, hashed into a power-of-two table of buckets
// so the world needs no bounds. Rebuilt in one counting-sort pass; between rebuilds a moved or
// added collider whose cells changed goes to a short "loose" list that every visit checks, so
// queries stay exact while colliders move one by one. Colliders covering many cells sit in an
// "oversized" list instead. Visits hand each candidate slot over once (per-slot stamps); the
// caller filters by liveness and exact shape. Buffers only grow, so a warm grid allocates nothing.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/common.hpp>

#include "platform/physics2d/detail/Geometry2D.h"

namespace platform::detail {

class ColliderGrid {
public:
    explicit ColliderGrid(float cellSize);

    void Reserve(std::size_t slots);
    // Files every slot with live[slot] != 0 under the cells its bounds cover.
    void Rebuild(std::span<const Aabb> bounds, std::span<const std::uint8_t> live);
    // Tells the grid a slot's bounds changed (or that it is new).
    void Moved(std::uint32_t slot, const Aabb& bounds);
    [[nodiscard]] bool NeedsRebuild() const { return _dirty || !_loose.empty(); }
    [[nodiscard]] bool NeedsFullRebuild() const { return _dirty; }

    // Calls visit(slot) once for every slot that may touch box.
    template <class Visit>
    void VisitBox(const Aabb& box, Visit&& visit);
    // Calls visit(slot) once for every slot filed in a cell the segment crosses.
    template <class Visit>
    void VisitSegment(glm::vec2 from, glm::vec2 to, Visit&& visit);

private:
    struct CellRange {
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
        [[nodiscard]] std::int64_t Cells() const {
            return static_cast<std::int64_t>(x1 - x0 + 1) * static_cast<std::int64_t>(y1 - y0 + 1);
        }
        friend bool operator==(const CellRange&, const CellRange&) = default;
    };
    static constexpr std::int64_t MaxCellsPerCollider = 64;
    static constexpr std::size_t MinLooseLimit = 32;

    [[nodiscard]] int CellOf(float value) const;
    [[nodiscard]] CellRange RangeOf(const Aabb& box) const;
    [[nodiscard]] std::uint32_t BucketOf(int x, int y) const;
    std::uint32_t NextStamp();
    template <class Visit>
    void VisitBucket(std::uint32_t bucket, std::uint32_t stamp, Visit& visit);
    template <class Visit>
    void VisitExtras(std::uint32_t stamp, Visit& visit);
    template <class Visit>
    void VisitAll(std::uint32_t stamp, Visit& visit);

    float _cellSize;
    float _inverseCellSize;
    std::uint32_t _bucketMask = 0;
    std::vector<std::uint32_t> _bucketStart;  // bucket count + 1 offsets into _entries
    std::vector<std::uint32_t> _cursor;
    std::vector<std::uint32_t> _entries;
    std::vector<std::uint32_t> _oversized;
    std::vector<std::uint32_t> _loose;
    std::vector<CellRange> _filedRange;    // per slot, as of the last rebuild
    std::vector<std::uint8_t> _placement;  // per slot: 0 absent, 1 in cells, 2 oversized
    std::vector<std::uint8_t> _isLoose;
    std::vector<std::uint32_t> _stamps;
    std::uint32_t _stamp = 0;
    std::size_t _slots = 0;
    bool _dirty = false;
};

template <class Visit>
void ColliderGrid::VisitBucket(std::uint32_t bucket, std::uint32_t stamp, Visit& visit) {
    for (std::uint32_t i = _bucketStart[bucket], end = _bucketStart[bucket + 1]; i < end; ++i) {
        std::uint32_t slot = _entries[i];
        if (_stamps[slot] != stamp) {
            _stamps[slot] = stamp;
            visit(slot);
        }
    }
}

template <class Visit>
void ColliderGrid::VisitExtras(std::uint32_t stamp, Visit& visit) {
    for (const std::vector<std::uint32_t>* list : {&_oversized, &_loose}) {
        for (std::uint32_t slot : *list) {
            if (_stamps[slot] != stamp) {
                _stamps[slot] = stamp;
                visit(slot);
            }
        }
    }
}

template <class Visit>
void ColliderGrid::VisitAll(std::uint32_t stamp, Visit& visit) {
    for (std::uint32_t slot = 0; slot < _slots; ++slot) {
        if (_stamps[slot] != stamp) {
            _stamps[slot] = stamp;
            visit(slot);
        }
    }
}

template <class Visit>
void ColliderGrid::VisitBox(const Aabb& box, Visit&& visit) {
    std::uint32_t stamp = NextStamp();
    CellRange range = RangeOf(box);
    if (range.Cells() > static_cast<std::int64_t>(_bucketMask) + 1) {
        VisitAll(stamp, visit);
        return;
    }
    for (int y = range.y0; y <= range.y1; ++y) {
        for (int x = range.x0; x <= range.x1; ++x) {
            VisitBucket(BucketOf(x, y), stamp, visit);
        }
    }
    VisitExtras(stamp, visit);
}

template <class Visit>
void ColliderGrid::VisitSegment(glm::vec2 from, glm::vec2 to, Visit&& visit) {
    std::uint32_t stamp = NextStamp();
    CellRange range = RangeOf(Aabb{glm::min(from, to), glm::max(from, to)});
    std::int64_t crossings = static_cast<std::int64_t>(range.x1 - range.x0) + (range.y1 - range.y0) + 1;
    if (crossings > static_cast<std::int64_t>(_bucketMask) + 1) {
        VisitAll(stamp, visit);
        return;
    }
    // Walks the cells along the segment in order (Amanatides and Woo).
    int x = CellOf(from.x);
    int y = CellOf(from.y);
    int endX = CellOf(to.x);
    int endY = CellOf(to.y);
    glm::vec2 direction = to - from;
    int stepX = direction.x > 0.0f ? 1 : -1;
    int stepY = direction.y > 0.0f ? 1 : -1;
    constexpr float Never = 3.0e38f;
    float deltaX = direction.x != 0.0f ? _cellSize / std::abs(direction.x) : Never;
    float deltaY = direction.y != 0.0f ? _cellSize / std::abs(direction.y) : Never;
    float nextX = direction.x != 0.0f
                      ? ((static_cast<float>(x + (stepX > 0 ? 1 : 0)) * _cellSize) - from.x) / direction.x
                      : Never;
    float nextY = direction.y != 0.0f
                      ? ((static_cast<float>(y + (stepY > 0 ? 1 : 0)) * _cellSize) - from.y) / direction.y
                      : Never;
    for (std::int64_t guard = 0; guard <= crossings; ++guard) {
        VisitBucket(BucketOf(x, y), stamp, visit);
        if (x == endX && y == endY) {
            break;
        }
        if (nextX < nextY) {
            x += stepX;
            nextX += deltaX;
        } else {
            y += stepY;
            nextY += deltaY;
        }
    }
    VisitBucket(BucketOf(endX, endY), stamp, visit);  // in case rounding stopped the walk short
    VisitExtras(stamp, visit);
}

}  // namespace platform::detail
