// Builds a blocker row: per type of the tree whether its next step lies above the blocker, and
// whether any type still has not passed it. One per app; main thread.
#pragma once

#include "core_upgrades/perks/model/PerksGroupData.h"
#include "platform/di/Inject.h"

namespace brevok::CoreUpgrades::Perks {

class PerksGroupDataProvider;

class PerkBlockerFactory final {
public:
    using Inject = platform::di::Inject<PerksGroupDataProvider&>;
    explicit PerkBlockerFactory(PerksGroupDataProvider& provider) : _provider(provider) {}
    PerkBlockerFactory(const PerkBlockerFactory&) = delete;
    PerkBlockerFactory& operator=(const PerkBlockerFactory&) = delete;

    // The row at the blocker row index: no perks, an active blocker record.
    [[nodiscard]] PerksGroupData Create(int index) const;
    // The same, written over row.
    void Fill(int index, PerksGroupData& row) const;

private:
    PerksGroupDataProvider& _provider;
};

}  // namespace brevok::CoreUpgrades::Perks
