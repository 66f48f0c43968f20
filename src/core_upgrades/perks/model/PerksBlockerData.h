// The state of a blocker row: whether it is one, whether it still blocks, and per type of the tree
// whether that type's next step lies above it. Fixed storage (one flag per tree type), so a row
// holding it allocates nothing. A value record.
#pragma once

#include <array>

#include "app/types/EUpgradeType.h"
#include "core_upgrades/perks/model/PerksConstants.h"

namespace brevok::CoreUpgrades::Perks {

// Per type of the tree: whether the type has passed the blocker. Types outside the tree have no
// entry.
class PerkFullyUpgradedTypes {
public:
    // Sets the entry of type; a type outside the tree is ignored.
    void Set(app::EUpgradeType type, bool value);
    // False when type has no entry.
    [[nodiscard]] bool TryGetValue(app::EUpgradeType type, bool& value) const;
    // The entry of type; false when it has none.
    [[nodiscard]] bool Get(app::EUpgradeType type) const;
    [[nodiscard]] bool Contains(app::EUpgradeType type) const;
    // Entries set so far.
    [[nodiscard]] int Count() const;

private:
    std::array<bool, PerksConstants::TYPE_COUNT> _values{};
    std::array<bool, PerksConstants::TYPE_COUNT> _present{};
};

struct PerksBlockerData {
    // True for a blocker row; false (the default record) for a perk row.
    bool IsActive = false;
    // At least one type has not passed this blocker.
    bool IsBlocked = false;
    PerkFullyUpgradedTypes FullyUpgradedTypes;
};

}  // namespace brevok::CoreUpgrades::Perks
