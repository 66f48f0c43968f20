// A uniform grid over the fighters of one step, cells as wide as the largest contact distance, so
// every circle a fighter can overlap lies in its own cell or the eight around it. Each cell lists its
// rows in increasing order, so the first enemy found scanning a cell is that cell's earliest. The
// storage is kept between steps: a rebuild allocates only when the fighters outgrow it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace brevok::Gameplays {

class FighterCollisionGrid {
public:
    void Build(std::span<const glm::vec2> positions, std::span<const float> radii);
    // The earliest row j != row of another owner overlapping it; NoContact when none.
    template <class Overlap>
    [[nodiscard]] std::size_t FirstContact(std::size_t row, Overlap&& isContact) const;

    [[nodiscard]] std::size_t CellsCount() const { return _cellStart.size() - 1; }

private:
    [[nodiscard]] std::int32_t CellX(float x) const;
    [[nodiscard]] std::int32_t CellY(float y) const;

    glm::vec2 _origin{0.0f, 0.0f};
    float _inverseCell = 1.0f;
    std::int32_t _columns = 1;
    std::int32_t _rows = 1;
    // Row -> its cell; cell c holds _entries[_cellStart[c] .. _cellStart[c + 1]).
    std::vector<std::uint32_t> _cellOf;
    std::vector<std::uint32_t> _cellStart;
    std::vector<std::uint32_t> _entries;
};

template <class Overlap>
std::size_t FighterCollisionGrid::FirstContact(std::size_t row, Overlap&& isContact) const {
    const std::uint32_t cell = _cellOf[row];
    const std::int32_t cx = static_cast<std::int32_t>(cell % static_cast<std::uint32_t>(_columns));
    const std::int32_t cy = static_cast<std::int32_t>(cell / static_cast<std::uint32_t>(_columns));
    std::size_t best = static_cast<std::size_t>(-1);
    for (std::int32_t y = cy - 1; y <= cy + 1; ++y) {
        if (y < 0 || y >= _rows) {
            continue;
        }
        for (std::int32_t x = cx - 1; x <= cx + 1; ++x) {
            if (x < 0 || x >= _columns) {
                continue;
            }
            const std::size_t c = static_cast<std::size_t>(y) * static_cast<std::size_t>(_columns) +
                                  static_cast<std::size_t>(x);
            for (std::uint32_t k = _cellStart[c]; k < _cellStart[c + 1]; ++k) {
                const std::size_t j = _entries[k];
                if (j >= best) {
                    break;
                }
                if (j != row && isContact(j)) {
                    best = j;
                    break;
                }
            }
        }
    }
    return best;
}

}  // namespace brevok::Gameplays
