/*
 * Converts between levels and rows by adding or removing the blocker rows in between.
 */
#include "core_upgrades/perks/model/PerkIndexCalculator.h"

#include "core_upgrades/core/StageMath.h"
#include "core_upgrades/perks/model/PerksConstants.h"

namespace brevok::CoreUpgrades::Perks {

namespace {
constexpr int PerBlock = PerksConstants::PERK_BLOCK_LEVEL_INTERVAL;
constexpr int RowsPerBlock = PerksConstants::LEVELS_WITH_BLOCKER_INTERVAL;
}  // namespace

// Each five steps add one blocker row: level 6 is 5 steps plus 1, row 6, which skips blocker row
// 5.
int PerkIndexCalculator::GetIndexFromLevel(int level) {
    const int steps = level - PerksConstants::LEVEL_OFFSET;
    return steps + Div(steps, PerBlock);
}

// Rows 5 and 6 both give level 6.
int PerkIndexCalculator::GetUpgradeLevelFromIndex(int index) {
    return index - Div(index, RowsPerBlock) + PerksConstants::LEVEL_OFFSET;
}

bool PerkIndexCalculator::IsBlockerIndex(int index) {
    return Rem(index + 1, RowsPerBlock) == 0;
}

// Adding 1 first makes a blocker row look past itself: row 4 gives 5, but row 5 gives 11.
int PerkIndexCalculator::GetNextBlockerIndex(int index) {
    return RowsPerBlock * Div(index + 1, RowsPerBlock) + RowsPerBlock - 1;
}

int PerkIndexCalculator::GetReversedIndex(int index) {
    return PerksConstants::MAX_COUNT - 1 - index;
}

}  // namespace brevok::CoreUpgrades::Perks
