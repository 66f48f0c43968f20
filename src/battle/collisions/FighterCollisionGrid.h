// A uniform grid over the fighters of one step, cells as wide as the largest contact distance, so
// every circle a fighter can overlap lies in its own cell or the eight around it. The fighters are
// copied in cell order (a stable counting sort), so each cell lists its rows in increasing order and
// the three cells of a grid row next to each other are one run of memory. The storage is kept
// between steps: a rebuild allocates only when the fighters outgrow it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "app/types/PlayerType.h"

namespace brevok::Gameplays {

struct CollisionInput;

class FighterCollisionGrid {
public:
    static constexpr std::size_t NoContact = static_cast<std::size_t>(-1);

    void Build(const CollisionInput& in);
    // The earliest row of another owner whose circle overlaps row's strictly; NoContact when none.
    [[nodiscard]] std::size_t FirstContact(const CollisionInput& in, std::size_t row) const;
    // The same for the fighter at place entry (0 .. rows - 1) of the cell order, and its row: every
    // row has one place, so ranges of places split the rows among batches.
    [[nodiscard]] std::size_t FirstContactOfEntry(std::size_t entry) const;
    [[nodiscard]] std::size_t RowAt(std::size_t entry) const { return _entries[entry].Row; }

    [[nodiscard]] std::size_t CellsCount() const { return _cellStart.size() - 1; }

private:
    // One fighter as the search reads it, in cell order.
    struct Entry {
        glm::vec2 Position;
        float Radius;
        std::uint32_t Row;
        app::PlayerType Owner;
    };

    // A row's cell: its index and its column and row in the grid.
    struct Cell {
        std::uint32_t Index;
        std::int32_t X;
        std::int32_t Y;
    };

    [[nodiscard]] std::size_t Search(glm::vec2 position, float radius, app::PlayerType owner,
                                     const Cell& cell) const;
    [[nodiscard]] std::int32_t CellX(float x) const;
    [[nodiscard]] std::int32_t CellY(float y) const;

    glm::vec2 _origin{0.0f, 0.0f};
    float _inverseCell = 1.0f;
    std::int32_t _columns = 1;
    std::int32_t _rows = 1;
    // Row -> its cell; cell c holds _entries[_cellStart[c] .. _cellStart[c + 1]).
    std::vector<Cell> _cellOf;
    std::vector<std::uint32_t> _cellStart;
    std::vector<Entry> _entries;
};

}  // namespace brevok::Gameplays
