/*
 * Keeps perks in slots ordered as PerksConstants::TYPES; the flag in _present, not the stored
 * record, says whether a slot is filled.
 */
#include "core_upgrades/perks/model/PerksGroupData.h"

namespace brevok::CoreUpgrades::Perks {

void PerksGroupData::AddPerkItemData(app::EUpgradeType type, const PerkItemData& data) {
    const std::size_t slot = PerksConstants::SlotOf(type);
    if (slot < PerksConstants::TYPE_COUNT) {
        _items[slot] = data;
        _present[slot] = true;
    }
}

// Leaves data untouched when it returns false.
bool PerksGroupData::TryGetPerkItemData(app::EUpgradeType type, PerkItemData& data) const {
    const std::size_t slot = PerksConstants::SlotOf(type);
    if (slot >= PerksConstants::TYPE_COUNT || !_present[slot]) {
        return false;
    }
    data = _items[slot];
    return true;
}

// Writes data even when it returns false, so the caller's record is then overwritten with the
// inactive one.
bool PerksGroupData::TryGetPerksBlockerData(PerksBlockerData& data) const {
    data = _blocker;
    return _blocker.IsActive;
}

int PerksGroupData::PerkCount() const {
    int count = 0;
    for (bool present : _present) {
        count += present ? 1 : 0;
    }
    return count;
}

}  // namespace brevok::CoreUpgrades::Perks
