/*
 * Presents the tree upside down: list items count from the top while rows count from the bottom,
 * so each read maps the item to its row before asking PerksFactory.
 */
#include "core_upgrades/perks/model/PerksGroupDataPseudoInfinityList.h"

#include <cassert>

#include "core_upgrades/perks/model/PerkIndexCalculator.h"
#include "core_upgrades/perks/model/PerksConstants.h"
#include "core_upgrades/perks/model/PerksFactory.h"

namespace brevok::CoreUpgrades::Perks {

int PerksGroupDataPseudoInfinityList::Count() const {
    return PerksConstants::MAX_COUNT;
}

PerksGroupData PerksGroupDataPseudoInfinityList::Get(int item) const {
    PerksGroupData row;
    Fill(item, row);
    return row;
}

void PerksGroupDataPseudoInfinityList::Fill(int item, PerksGroupData& row) const {
    assert(item >= 0 && item < Count() && "PerksGroupDataPseudoInfinityList: item out of range");
    // Item 0 becomes row 99999 and item 99999 becomes row 0.
    _factory.Fill(PerkIndexCalculator::GetReversedIndex(item), row);
}

}  // namespace brevok::CoreUpgrades::Perks
