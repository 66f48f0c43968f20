/*
 * Files colliders into hashed grid cells and keeps that filing usable as they move one at a time.
 * Rebuild stores the slots of a bucket as one contiguous run in _entries, bounded by neighbouring
 * offsets in _bucketStart, and the visit templates in the header read those runs. Moved compares a
 * collider's new cells with the ones recorded at the last Rebuild and lists the slot as loose when
 * they differ. Once too many are loose it sets _dirty, which only Rebuild clears.
 */
#include "platform/physics2d/detail/ColliderGrid.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace platform::detail {

namespace {

constexpr std::uint8_t Absent = 0;
constexpr std::uint8_t InCells = 1;
constexpr std::uint8_t Oversized = 2;
constexpr std::uint32_t MinBuckets = 64;
// Cells beyond this distance from the origin are clamped; coordinates so far out are a caller's mistake.
constexpr float CellLimit = 1.0e8f;

}  // namespace

ColliderGrid::ColliderGrid(float cellSize) : _cellSize(cellSize), _inverseCellSize(1.0f / cellSize) {
    assert(cellSize > 0.0f && "ColliderGrid: the cell size must be positive");
    _bucketMask = MinBuckets - 1;
    // All offsets are zero, so every bucket is an empty run and queries work before the first
    // Rebuild.
    _bucketStart.assign(MinBuckets + 1, 0);
}

void ColliderGrid::Reserve(std::size_t slots) {
    std::size_t buckets = std::bit_ceil(std::max<std::size_t>(MinBuckets, slots * 2));
    _bucketStart.reserve(buckets + 1);
    _cursor.reserve(buckets);
    _entries.reserve(slots * 4);
    _oversized.reserve(slots);
    _loose.reserve(std::max(MinLooseLimit, slots / 8) + 1);
    _filedRange.reserve(slots);
    _placement.reserve(slots);
    _isLoose.reserve(slots);
    _stamps.reserve(slots);
}

int ColliderGrid::CellOf(float value) const {
    // The clamp keeps the result within int. Rounding down, not toward zero, keeps cells equally
    // wide across the origin: with cell size 2, -0.5 falls in cell -1.
    return static_cast<int>(std::floor(std::clamp(value * _inverseCellSize, -CellLimit, CellLimit)));
}

ColliderGrid::CellRange ColliderGrid::RangeOf(const Aabb& box) const {
    return CellRange{CellOf(box.min.x), CellOf(box.min.y), CellOf(box.max.x), CellOf(box.max.y)};
}

std::uint32_t ColliderGrid::BucketOf(int x, int y) const {
    // Distinct cells may share a bucket, so a visit can yield slots from unrelated cells. The
    // unsigned casts make negative cells wrap predictably.
    auto hash = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
    return hash & _bucketMask;
}

std::uint32_t ColliderGrid::NextStamp() {
    // New slots carry stamp 0, so 0 must never be current. After a wraparound, stale stamps could
    // match and hide slots, hence the wipe.
    if (++_stamp == 0) {
        std::fill(_stamps.begin(), _stamps.end(), 0u);
        _stamp = 1;
    }
    return _stamp;
}

void ColliderGrid::Rebuild(std::span<const Aabb> bounds, std::span<const std::uint8_t> live) {
    _slots = bounds.size();
    _filedRange.resize(_slots);
    _placement.resize(_slots);
    _isLoose.resize(_slots);
    _stamps.resize(_slots, 0u);
    std::fill(_isLoose.begin(), _isLoose.end(), std::uint8_t{0});
    _loose.clear();
    _oversized.clear();
    _dirty = false;

    auto buckets = static_cast<std::uint32_t>(std::bit_ceil(std::max<std::size_t>(MinBuckets, _slots * 2)));
    _bucketMask = buckets - 1;
    _bucketStart.assign(buckets + 1, 0u);
    std::size_t total = 0;
    for (std::size_t slot = 0; slot < _slots; ++slot) {
        _placement[slot] = Absent;
        if (live[slot] == 0) {
            continue;
        }
        CellRange range = RangeOf(bounds[slot]);
        _filedRange[slot] = range;
        if (range.Cells() > MaxCellsPerCollider) {
            _placement[slot] = Oversized;
            _oversized.push_back(static_cast<std::uint32_t>(slot));
            continue;
        }
        _placement[slot] = InCells;
        for (int y = range.y0; y <= range.y1; ++y) {
            for (int x = range.x0; x <= range.x1; ++x) {
                // Counted one place up so the running sum below yields starts: counts 2, 0, 3
                // become offsets 0, 2, 2, 5.
                ++_bucketStart[BucketOf(x, y) + 1];
                ++total;
            }
        }
    }
    for (std::uint32_t bucket = 0; bucket < buckets; ++bucket) {
        _bucketStart[bucket + 1] += _bucketStart[bucket];
    }
    // Each cursor is its bucket's next free entry; a separate copy leaves _bucketStart intact for
    // queries.
    _cursor.assign(_bucketStart.begin(), _bucketStart.end() - 1);
    _entries.resize(total);
    for (std::size_t slot = 0; slot < _slots; ++slot) {
        if (_placement[slot] != InCells) {
            continue;
        }
        const CellRange& range = _filedRange[slot];
        for (int y = range.y0; y <= range.y1; ++y) {
            for (int x = range.x0; x <= range.x1; ++x) {
                _entries[_cursor[BucketOf(x, y)]++] = static_cast<std::uint32_t>(slot);
            }
        }
    }
}

void ColliderGrid::Moved(std::uint32_t slot, const Aabb& bounds) {
    if (_dirty) {
        return;
    }
    if (slot >= _slots) {
        // A slot the last rebuild never saw: make room for its stamps and flags.
        _slots = slot + 1;
        _filedRange.resize(_slots);
        _placement.resize(_slots, Absent);
        _isLoose.resize(_slots, 0);
        _stamps.resize(_slots, 0u);
    }
    if (_placement[slot] == Oversized || _isLoose[slot] != 0) {
        return;  // visited on every query anyway
    }
    if (_placement[slot] == InCells && RangeOf(bounds) == _filedRange[slot]) {
        return;
    }
    // With 800 slots, 100 may be loose; the next one requests a full rebuild instead.
    if (_loose.size() >= std::max(MinLooseLimit, _slots / 8)) {
        _dirty = true;
        return;
    }
    _isLoose[slot] = 1;
    _loose.push_back(slot);
}

}  // namespace platform::detail
