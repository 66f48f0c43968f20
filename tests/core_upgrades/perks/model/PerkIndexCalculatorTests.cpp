// The level and row arithmetic: blocker rows every sixth row, levels skipping them, the list
// running top down.
#include "core_upgrades/perks/model/PerkIndexCalculator.h"

#include <gtest/gtest.h>

namespace brevok::CoreUpgrades::Perks {
namespace {

// A level's row is its number of earlier steps plus the blocker rows among them. Level 11 has ten
// steps below it and the blockers at 5 and 11, so it lands on row 12.
TEST(PerkIndexCalculatorTest, LevelsMapToRowsAndTheBlockerAboveThem) {
    struct Case {
        int level;
        int row;
        int nextBlocker;
    };
    const Case cases[] = {{1, 0, 5}, {5, 4, 5}, {6, 6, 11}, {10, 10, 11}, {11, 12, 17}, {16, 18, 23}};
    for (const Case& c : cases) {
        const int row = PerkIndexCalculator::GetIndexFromLevel(c.level);
        EXPECT_EQ(row, c.row) << "level " << c.level;
        EXPECT_EQ(PerkIndexCalculator::GetNextBlockerIndex(row), c.nextBlocker) << "level " << c.level;
        EXPECT_EQ(PerkIndexCalculator::GetUpgradeLevelFromIndex(row), c.level) << "level " << c.level;
        EXPECT_FALSE(PerkIndexCalculator::IsBlockerIndex(row)) << "level " << c.level;
    }
}

TEST(PerkIndexCalculatorTest, BlockerRowsAreEverySixthAndCarryTheLevelAboveThem) {
    for (int row : {5, 11, 17, 99995}) {
        EXPECT_TRUE(PerkIndexCalculator::IsBlockerIndex(row)) << row;
        // A blocker row does not count as its own next blocker: row 5 answers 11.
        EXPECT_EQ(PerkIndexCalculator::GetNextBlockerIndex(row), row + 6) << row;
    }
    // Rows 5 and 6 both answer level 6, so a level read from a row leads back to that row only
    // when it is not a blocker.
    EXPECT_EQ(PerkIndexCalculator::GetUpgradeLevelFromIndex(5), 6);
    EXPECT_EQ(PerkIndexCalculator::GetUpgradeLevelFromIndex(6), 6);
    // The row before level 1 (a type's last step at level 1) sits just below row 0.
    EXPECT_EQ(PerkIndexCalculator::GetIndexFromLevel(0), -1);
    EXPECT_EQ(PerkIndexCalculator::GetNextBlockerIndex(-1), 5);
}

TEST(PerkIndexCalculatorTest, TheListRunsFromTheTopRowDownToRowZero) {
    // Reversing is 99999 minus the index, so doing it twice gives the index back.
    EXPECT_EQ(PerkIndexCalculator::GetReversedIndex(0), 99999);
    EXPECT_EQ(PerkIndexCalculator::GetReversedIndex(99999), 0);
    EXPECT_EQ(PerkIndexCalculator::GetReversedIndex(PerkIndexCalculator::GetReversedIndex(1234)), 1234);
    // Below row 99999 lie 16666 blocker rows, and 99999 - 16666 + 1 is 83334.
    EXPECT_EQ(PerkIndexCalculator::GetUpgradeLevelFromIndex(99999), 83334);
}

}  // namespace
}  // namespace brevok::CoreUpgrades::Perks
