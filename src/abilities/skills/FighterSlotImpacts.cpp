/*
 * Keeps one entry per pool slot, indexed directly by the fighter's pool index. A positive Count
 * marks a slot as occupied, while the stored pointer and life tell whether it still belongs to the
 * fighter asked about.
 */
#include "abilities/skills/FighterSlotImpacts.h"

#include "battle/fighters/Fighter.h"

namespace brevok::Skills {

void FighterSlotImpacts::Reserve(std::size_t poolSize) {
    if (_slots.size() < poolSize) {
        _slots.resize(poolSize);
    }
}

FighterSlotImpacts::Entry* FighterSlotImpacts::Find(const Gameplays::Fighter& fighter) {
    const int index = fighter.PoolIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= _slots.size()) {
        return nullptr;
    }
    Entry& entry = _slots[static_cast<std::size_t>(index)];
    // An entry kept for life 3 is not found once the fighter is on life 4, yet its handle stays
    // held until Keep reuses the slot or a release.
    return entry.Count > 0 && entry.TheFighter == &fighter && entry.Life == fighter.Life() ? &entry : nullptr;
}

const FighterSlotImpacts::Entry* FighterSlotImpacts::Find(const Gameplays::Fighter& fighter) const {
    return const_cast<FighterSlotImpacts*>(this)->Find(fighter);
}

FighterSlotImpacts::Entry* FighterSlotImpacts::Keep(Gameplays::Fighter& fighter) {
    const int index = fighter.PoolIndex();
    if (index < 0) {
        return nullptr;
    }
    // Index 7 needs 8 slots. Growing can move the entries, so Entry pointers obtained earlier must
    // not be used afterwards.
    Reserve(static_cast<std::size_t>(index) + 1);
    Entry& entry = _slots[static_cast<std::size_t>(index)];
    Release(entry);
    entry.TheFighter = &fighter;
    entry.Life = fighter.Life();
    entry.Count = 1;
    return &entry;
}

void FighterSlotImpacts::Release(Entry& entry) {
    entry.Handle.Dispose();
    entry.TheFighter = nullptr;
    entry.Count = 0;
}

void FighterSlotImpacts::ReleaseAll() {
    for (Entry& entry : _slots) {
        if (entry.Count > 0) {
            Release(entry);
        }
    }
}

}  // namespace brevok::Skills
