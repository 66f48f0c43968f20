// Level and row arithmetic of the perk tree. Rows count up from 0 at the bottom; in every block of
// six rows the first five are perk rows (one level each) and the sixth is the blocker row, so the
// blockers are rows 5, 11, 17, ... . The list the screen shows runs the other way: list item 0 is
// the top row. Integer division truncates toward zero. Pure functions; any thread.
#pragma once

namespace brevok::CoreUpgrades::Perks {

class PerkIndexCalculator {
public:
    // The row of the perk row of level (level 1 is row 0; level 0 gives -1).
    [[nodiscard]] static int GetIndexFromLevel(int level);
    // The level of the perk row at index; for a blocker row the level of the row above it.
    [[nodiscard]] static int GetUpgradeLevelFromIndex(int index);
    [[nodiscard]] static bool IsBlockerIndex(int index);
    // The first blocker row strictly above index.
    [[nodiscard]] static int GetNextBlockerIndex(int index);
    // Between a list position and a row: MAX_COUNT - 1 - index (its own inverse).
    [[nodiscard]] static int GetReversedIndex(int index);
};

}  // namespace brevok::CoreUpgrades::Perks
