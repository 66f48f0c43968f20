/*
 * Forwards to PerkGroupsPositionProvider, turning a level into its row first. The results hold
 * only for the current scroll state, so ask again after a scroll.
 */
#include "core_upgrades/perks/screen/PerkPositionProvider.h"

#include "core_upgrades/perks/model/PerkIndexCalculator.h"
#include "core_upgrades/perks/model/PerksConstants.h"
#include "core_upgrades/perks/screen/PerkGroupsPositionProvider.h"

namespace brevok::CoreUpgrades::Perks {

float PerkPositionProvider::GetPositionForIndex(int row) {
    return _positions.GetPositionAtIndex(row);
}

float PerkPositionProvider::GetPositionForLevel(int level) {
    return _positions.GetPositionAtIndex(PerkIndexCalculator::GetIndexFromLevel(level));
}

float PerkPositionProvider::GetLastPosition() {
    // One past the last row: its lower edge is the top row's upper edge.
    return _positions.GetPositionAtIndex(PerksConstants::MAX_COUNT);
}

}  // namespace brevok::CoreUpgrades::Perks
