// One row of the perk tree: for a perk row one perk per type of the tree, for a blocker row only an
// active blocker record. The three perk records live in fixed storage, so building, copying or
// refreshing a row in place allocates nothing. A value type.
#pragma once

#include <array>

#include "core_upgrades/perks/model/PerkItemData.h"
#include "core_upgrades/perks/model/PerksBlockerData.h"
#include "core_upgrades/perks/model/PerksConstants.h"

namespace brevok::CoreUpgrades::Perks {

class PerksGroupData {
public:
    // Sets or replaces the perk of type; a type outside the tree is ignored.
    void AddPerkItemData(app::EUpgradeType type, const PerkItemData& data);
    void SetPerksBlockerData(const PerksBlockerData& data) { _blocker = data; }
    // False when the row has no perk of type.
    [[nodiscard]] bool TryGetPerkItemData(app::EUpgradeType type, PerkItemData& data) const;
    // Copies the blocker record out and returns its IsActive.
    [[nodiscard]] bool TryGetPerksBlockerData(PerksBlockerData& data) const;
    // Perks held (0 for a blocker row).
    [[nodiscard]] int PerkCount() const;
    // Back to an empty perk row (no perks, inactive blocker), for refilling in place.
    void Clear() { *this = PerksGroupData{}; }

private:
    std::array<PerkItemData, PerksConstants::TYPE_COUNT> _items{};
    std::array<bool, PerksConstants::TYPE_COUNT> _present{};
    PerksBlockerData _blocker;
};

}  // namespace brevok::CoreUpgrades::Perks
