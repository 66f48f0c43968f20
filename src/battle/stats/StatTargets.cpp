/*
 * Hands out stable slot numbers to stat targets and takes them back. The link is kept on both
 * sides, the entry pointing at the target and the target's _statSlot at the entry, and a slot
 * counts only when the two agree. Acquire subscribes to the target's Cleared, which leads to
 * Release.
 */
#include "battle/stats/StatTargets.h"

#include "battle/stats/IImpactable.h"

namespace brevok::Gameplays {

StatTargets::StatTargets() {
    Reserve(512);
}

// A target that outlives the table must keep neither a callback capturing this nor a slot in it.
StatTargets::~StatTargets() {
    for (Entry& entry : _targets) {
        if (entry.target) {
            entry.target->Cleared.Unsubscribe(entry.cleared);
            entry.target->_statSlot = NONE;
        }
    }
}

void StatTargets::Reserve(std::size_t targets) {
    _targets.reserve(targets);
    _free.reserve(targets);
}

std::uint32_t StatTargets::Acquire(IImpactable& target) {
    const std::uint32_t known = Find(target);
    if (known != NONE) {
        return known;
    }
    std::uint32_t slot = 0;
    if (_free.empty()) {
        slot = static_cast<std::uint32_t>(_targets.size());
        _targets.emplace_back();
    } else {
        slot = _free.back();
        _free.pop_back();
    }
    Entry& entry = _targets[slot];
    entry.target = &target;
    entry.cleared = target.Cleared.Subscribe([this](IImpactable& cleared) { Release(cleared); });
    target._statSlot = slot;
    return slot;
}

std::uint32_t StatTargets::Find(const IImpactable& target) const {
    const std::uint32_t slot = target._statSlot;
    // Checked against the table: the object may carry a slot of another battle's stats.
    return slot < _targets.size() && _targets[slot].target == &target ? slot : NONE;
}

void StatTargets::Release(IImpactable& target) {
    const std::uint32_t slot = Find(target);
    if (slot == NONE) {
        return;
    }
    SlotCleared.Invoke(slot, target);
    // Taken only after the listeners ran: one that acquires a target may grow _targets and move
    // its entries.
    Entry& entry = _targets[slot];
    target.Cleared.Unsubscribe(entry.cleared);
    target._statSlot = NONE;
    entry = Entry{};
    _free.push_back(slot);
}

}  // namespace brevok::Gameplays
