/*
 * Splits row indexes between the two row builders: a blocker row is filled from its index, a perk
 * row from the upgrade level that the index stands for.
 */
#include "core_upgrades/perks/model/PerksFactory.h"

#include "core_upgrades/perks/model/PerkBlockerFactory.h"
#include "core_upgrades/perks/model/PerkIndexCalculator.h"
#include "core_upgrades/perks/model/PerkItemFactory.h"

namespace brevok::CoreUpgrades::Perks {

// Starts from an empty row, so nothing carries over from an earlier one.
PerksGroupData PerksFactory::Create(int index) const {
    PerksGroupData row;
    Fill(index, row);
    return row;
}

void PerksFactory::Fill(int index, PerksGroupData& row) const {
    if (PerkIndexCalculator::IsBlockerIndex(index)) {
        _blockers.Fill(index, row);
    } else {
        _items.Fill(PerkIndexCalculator::GetUpgradeLevelFromIndex(index), row);
    }
}

}  // namespace brevok::CoreUpgrades::Perks
