/*
 * Matches cells by address; erasing closes the gap, so the remaining cells keep their registration
 * order for GetAll.
 */
#include "core_upgrades/perks/screen/PerksScrollRectCellRegistry.h"

#include <algorithm>

namespace brevok::CoreUpgrades::Perks {

void PerksScrollRectCellRegistry::Unregister(const UIPerksScrollRectCell& cell) {
    const auto found = std::find(_cells.begin(), _cells.end(), &cell);
    if (found != _cells.end()) {
        _cells.erase(found);
    }
}

}  // namespace brevok::CoreUpgrades::Perks
