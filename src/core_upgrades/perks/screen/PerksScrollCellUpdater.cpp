/*
 * Walks the enabled cells and rebuilds the row behind each, without touching the list's layout or
 * scroll position.
 */
#include "core_upgrades/perks/screen/PerksScrollCellUpdater.h"

#include "core_upgrades/perks/model/PerkIndexCalculator.h"
#include "core_upgrades/perks/model/PerksConstants.h"
#include "core_upgrades/perks/model/PerksFactory.h"
#include "core_upgrades/perks/screen/PerksScrollRectCellRegistry.h"
#include "core_upgrades/perks/screen/UIPerksScrollRectCell.h"

namespace brevok::CoreUpgrades::Perks {

void PerksScrollCellUpdater::UpdateCellsData() {
    for (UIPerksScrollRectCell* cell : _registry.GetAll()) {
        const int item = cell->Index();
        // Index is -1 until the view binds the cell; MAX_COUNT itself is already out of range.
        if (item < 0 || item >= PerksConstants::MAX_COUNT) {
            continue;
        }
        // List positions run opposite to perk rows, hence the reversal.
        _factory.Fill(PerkIndexCalculator::GetReversedIndex(item), _row);
        cell->UpdateContent(_row);
    }
}

}  // namespace brevok::CoreUpgrades::Perks
