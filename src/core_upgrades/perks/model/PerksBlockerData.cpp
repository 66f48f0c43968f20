/*
 * Stores one flag per tree type in fixed arrays indexed by SlotOf, with a second array marking
 * which entries were set. This keeps an entry set to false apart from a missing one.
 */
#include "core_upgrades/perks/model/PerksBlockerData.h"

namespace brevok::CoreUpgrades::Perks {

void PerkFullyUpgradedTypes::Set(app::EUpgradeType type, bool value) {
    const std::size_t slot = PerksConstants::SlotOf(type);
    if (slot < PerksConstants::TYPE_COUNT) {
        _values[slot] = value;
        _present[slot] = true;
    }
}

// On failure value is left as the caller had it.
bool PerkFullyUpgradedTypes::TryGetValue(app::EUpgradeType type, bool& value) const {
    const std::size_t slot = PerksConstants::SlotOf(type);
    if (slot >= PerksConstants::TYPE_COUNT || !_present[slot]) {
        return false;
    }
    value = _values[slot];
    return true;
}

// A missing entry and one set to false look alike here; Contains or TryGetValue tells them apart.
bool PerkFullyUpgradedTypes::Get(app::EUpgradeType type) const {
    bool value = false;
    return TryGetValue(type, value) && value;
}

bool PerkFullyUpgradedTypes::Contains(app::EUpgradeType type) const {
    const std::size_t slot = PerksConstants::SlotOf(type);
    return slot < PerksConstants::TYPE_COUNT && _present[slot];
}

// Counts entries whatever their value; setting one type twice counts once.
int PerkFullyUpgradedTypes::Count() const {
    int count = 0;
    for (bool present : _present) {
        count += present ? 1 : 0;
    }
    return count;
}

}  // namespace brevok::CoreUpgrades::Perks
