// Builds the row at a row index: a blocker row by the blocker factory, otherwise the perk row of
// the index's level by the item factory. One per app; main thread.
#pragma once

#include "core_upgrades/perks/model/PerksGroupData.h"
#include "platform/di/Inject.h"

namespace brevok::CoreUpgrades::Perks {

class PerkBlockerFactory;
class PerkItemFactory;

class PerksFactory final {
public:
    using Inject = platform::di::Inject<PerkBlockerFactory&, PerkItemFactory&>;
    PerksFactory(PerkBlockerFactory& blockers, PerkItemFactory& items) : _blockers(blockers), _items(items) {}
    PerksFactory(const PerksFactory&) = delete;
    PerksFactory& operator=(const PerksFactory&) = delete;

    [[nodiscard]] PerksGroupData Create(int index) const;
    // The same, written over row (a cell refreshing in place).
    void Fill(int index, PerksGroupData& row) const;

private:
    PerkBlockerFactory& _blockers;
    PerkItemFactory& _items;
};

}  // namespace brevok::CoreUpgrades::Perks
