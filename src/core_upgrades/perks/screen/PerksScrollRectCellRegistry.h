// The perk cells that are enabled now, in registration order: the cells the updater refreshes.
// Cells register and unregister themselves (UIPerksScrollRectCellRegistrar). Room for the cells of
// a screen is kept, so a cell coming and going allocates nothing. One per app; main thread.
#pragma once

#include <span>
#include <vector>

namespace brevok::CoreUpgrades::Perks {

class UIPerksScrollRectCell;

class PerksScrollRectCellRegistry final {
public:
    PerksScrollRectCellRegistry() { _cells.reserve(32); }
    PerksScrollRectCellRegistry(const PerksScrollRectCellRegistry&) = delete;
    PerksScrollRectCellRegistry& operator=(const PerksScrollRectCellRegistry&) = delete;

    // Appends cell (a cell registered twice is held twice).
    void Register(UIPerksScrollRectCell& cell) { _cells.push_back(&cell); }
    // Removes the first occurrence of cell; nothing when it is not held.
    void Unregister(const UIPerksScrollRectCell& cell);
    // Valid until the next Register or Unregister.
    [[nodiscard]] std::span<UIPerksScrollRectCell* const> GetAll() const { return _cells; }

private:
    std::vector<UIPerksScrollRectCell*> _cells;
};

}  // namespace brevok::CoreUpgrades::Perks
