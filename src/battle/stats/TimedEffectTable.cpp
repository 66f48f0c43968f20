/*
 * Threads each live slot into two structures: a packed array, which the expiry scan walks, and its
 * target's doubly linked list, which Find and ClearTarget walk from the oldest effect. Add and
 * Remove must update both together with the free list. An id pairs a slot with its generation, so
 * an id kept after its effect ended is refused even when the slot is in use again.
 */
#include "battle/stats/TimedEffectTable.h"

#include <algorithm>

namespace brevok::Gameplays {

namespace {

constexpr std::uint32_t NONE = TimedEffectId::NONE;

}  // namespace

TimedEffectTable::TimedEffectTable() {
    Reserve(StatImpactTable::OWNERS + 512, 512);
}

void TimedEffectTable::Reserve(std::size_t targets, std::size_t effects) {
    _slots.reserve(effects);
    _freeSlots.reserve(effects);
    _live.reserve(effects);
    _expired.reserve(effects);
    _heads.reserve(targets);
    _tails.reserve(targets);
}

TimedEffectId TimedEffectTable::Add(std::uint32_t target, const TimedEffect& effect) {
    if (_heads.size() <= target) {
        _heads.resize(target + 1, NONE);
        _tails.resize(target + 1, NONE);
    }
    std::uint32_t index = 0;
    if (_freeSlots.empty()) {
        index = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
        // All live slots can expire in one pass, so the expiry buffer grows with the slots and
        // collecting the expired ids allocates nothing.
        _expired.reserve(_slots.capacity());
    } else {
        index = _freeSlots.back();
        _freeSlots.pop_back();
    }
    // Taken after the growth above, which can move every slot.
    Slot& slot = _slots[index];
    slot.effect = effect;
    slot.target = target;
    slot.live = true;
    slot.dense = static_cast<std::uint32_t>(_live.size());
    _live.push_back(index);
    slot.prev = _tails[target];
    slot.next = NONE;
    if (_tails[target] != NONE) {
        _slots[_tails[target]].next = index;
    } else {
        _heads[target] = index;
    }
    _tails[target] = index;
    return {index, slot.generation};
}

bool TimedEffectTable::Remove(TimedEffectId id, TimedEffect* removed) {
    if (!IsLive(id)) {
        return false;
    }
    Slot& slot = _slots[id.Index];
    if (removed) {
        *removed = slot.effect;
    }
    if (slot.prev != NONE) {
        _slots[slot.prev].next = slot.next;
    } else {
        _heads[slot.target] = slot.next;
    }
    if (slot.next != NONE) {
        _slots[slot.next].prev = slot.prev;
    } else {
        _tails[slot.target] = slot.prev;
    }
    // The last entry fills the gap: with slots 4, 7, 9 live, removing 4 leaves 9, 7 and gives slot
    // 9 place 0. Removing the last entry only writes it onto itself before the pop.
    const std::uint32_t moved = _live.back();
    _live[slot.dense] = moved;
    _slots[moved].dense = slot.dense;
    _live.pop_back();
    slot.prev = slot.next = NONE;
    slot.live = false;
    ++slot.generation;
    _freeSlots.push_back(id.Index);
    return true;
}

const TimedEffect* TimedEffectTable::Find(std::uint32_t target, int kind) const {
    if (target >= _heads.size()) {
        return nullptr;
    }
    for (std::uint32_t index = _heads[target]; index != NONE; index = _slots[index].next) {
        if (_slots[index].effect.Kind == kind) {
            return &_slots[index].effect;
        }
    }
    return nullptr;
}

void TimedEffectTable::ClearTarget(std::uint32_t target) {
    if (target >= _heads.size()) {
        return;
    }
    while (_heads[target] != NONE) {
        const std::uint32_t index = _heads[target];
        Remove({index, _slots[index].generation});
    }
}

void TimedEffectTable::SortExpired() {
    // Equal end times fall back to the slot index because removals shuffle the live array and
    // std::sort keeps no order among equals.
    std::sort(_expired.begin(), _expired.end(), [this](const TimedEffectId& a, const TimedEffectId& b) {
        const double endA = _slots[a.Index].effect.EndTime;
        const double endB = _slots[b.Index].effect.EndTime;
        return endA != endB ? endA < endB : a.Index < b.Index;
    });
}

}  // namespace brevok::Gameplays
