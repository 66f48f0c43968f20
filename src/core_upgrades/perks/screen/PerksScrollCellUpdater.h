// Refreshes the enabled perk cells in place: each registered cell that shows a list position is
// given its row built anew from the current levels, written over one reused row, so a refresh
// allocates nothing. One per app; main thread.
#pragma once

#include "core_upgrades/perks/model/PerksGroupData.h"
#include "platform/di/Inject.h"

namespace brevok::CoreUpgrades::Perks {

class PerksFactory;
class PerksScrollRectCellRegistry;

class PerksScrollCellUpdater final {
public:
    using Inject = platform::di::Inject<PerksScrollRectCellRegistry&, PerksFactory&>;
    PerksScrollCellUpdater(PerksScrollRectCellRegistry& registry, PerksFactory& factory)
        : _registry(registry), _factory(factory) {}
    PerksScrollCellUpdater(const PerksScrollCellUpdater&) = delete;
    PerksScrollCellUpdater& operator=(const PerksScrollCellUpdater&) = delete;

    // Every registered cell gets the row of its list position; cells without one are skipped.
    void UpdateCellsData();

private:
    PerksScrollRectCellRegistry& _registry;
    PerksFactory& _factory;
    PerksGroupData _row;
};

}  // namespace brevok::CoreUpgrades::Perks
