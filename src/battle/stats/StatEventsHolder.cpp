/*
 * Stores stat cells in two tables, one by owner and one by the target's stat slot, and keeps each
 * owner's targets in a doubly linked list threaded through the slot rows. A target's first cell
 * puts its row on the list, and the present mask records which kinds are in use. When StatTargets
 * reports a slot cleared, Forget unlinks the row and resets its cells for the next target. The
 * StatTargets object must outlive this one, since the destructor unsubscribes from it.
 */
#include "battle/stats/StatEventsHolder.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "battle/stats/StatImpactTable.h"
#include "battle/stats/StatTargets.h"

namespace brevok::Gameplays {

StatEventsHolder::StatEventsHolder(StatTargets& targets) : _targets(targets) {
    _slotCleared = _targets.SlotCleared.Subscribe([this](std::uint32_t slot, IImpactable&) { Forget(slot); });
    Reserve(512);
}

StatEventsHolder::~StatEventsHolder() {
    // The subscribed callback captures this, so it must not stay registered after destruction.
    _targets.SlotCleared.Unsubscribe(_slotCleared);
}

void StatEventsHolder::Reserve(std::size_t targets) {
    while (_targetCells.size() < targets) {
        _targetCells.emplace_back();
    }
}

std::size_t StatEventsHolder::KindIndex(app::EUpgradeType kind) {
    const std::size_t index = StatImpactTable::FindKindIndex(kind);
    if (index == KINDS) {
        throw std::out_of_range("StatEventsHolder->GetCachedStat: no cell for upgrade type " +
                                std::to_string(static_cast<int>(kind)));
    }
    return index;
}

CachedStat& StatEventsHolder::GetCachedStat(app::PlayerType owner, app::EUpgradeType kind) {
    return _commonEvents.at(static_cast<std::size_t>(owner))[KindIndex(kind)];
}

// Asking for a cell marks it present, so a later UpdateValue treats it as existing and takes the
// UpdateValue path of the cell, not Reset.
CachedStat& StatEventsHolder::GetCachedStat(IImpactable& target, app::EUpgradeType kind) {
    const std::size_t kindIndex = KindIndex(kind);
    bool existed = false;
    return Register(target, kindIndex, existed).cells[kindIndex];
}

bool StatEventsHolder::ContainsCachedStats(const IImpactable& target) const {
    return Find(target) != nullptr;
}

bool StatEventsHolder::ContainsCachedStat(const IImpactable& target, app::EUpgradeType kind) const {
    const TargetCells* row = Find(target);
    return row && (row->present & (1u << KindIndex(kind))) != 0;
}

void StatEventsHolder::UpdateValue(app::PlayerType owner, app::EUpgradeType kind, float value) {
    GetCachedStat(owner, kind).UpdateValue(value);
}

void StatEventsHolder::UpdateValue(IImpactable& target, app::EUpgradeType kind, float value) {
    const std::size_t kindIndex = KindIndex(kind);
    bool existed = false;
    CachedStat& cell = Register(target, kindIndex, existed).cells[kindIndex];
    // Register has already set the bit, so only existed can tell a first write from a later one.
    if (existed) {
        cell.UpdateValue(value);
    } else {
        cell.Reset(value);
    }
}

// Works from the slot alone and so cannot register a target: the row must already be on an owner's
// list, which a non-zero mask shows. Adding another kind then needs only its bit, with no change
// to the links.
void StatEventsHolder::UpdateSlotValue(std::uint32_t slot, std::size_t kindIndex, float value) {
    if (!HasCells(slot)) {
        return;
    }
    TargetCells& row = _targetCells[slot];
    const auto bit = static_cast<std::uint8_t>(1u << kindIndex);
    if ((row.present & bit) != 0) {
        row.cells[kindIndex].UpdateValue(value);
    } else {
        row.present |= bit;
        row.cells[kindIndex].Reset(value);
    }
}

void StatEventsHolder::GetImpactablesByOwner(app::PlayerType owner, std::vector<IImpactable*>& out) const {
    for (std::uint32_t slot = _ownersWithImpacts.at(static_cast<std::size_t>(owner)).head; slot != NONE;
         slot = _targetCells[slot].next) {
        out.push_back(_targets.At(slot));
    }
}

StatEventsHolder::TargetCells& StatEventsHolder::Register(IImpactable& target, std::size_t kindIndex,
                                                          bool& existed) {
    // The slot may lie past the rows made so far; the loop fills the gap, as a deque that grows at
    // its end keeps references to existing rows valid.
    const std::uint32_t slot = _targets.Acquire(target);
    while (_targetCells.size() <= slot) {
        _targetCells.emplace_back();
    }
    TargetCells& row = _targetCells[slot];
    // An empty mask means the row is on no list. It is appended at the tail once, whichever kind
    // comes first; linking it again for a second kind would corrupt the list.
    if (row.present == 0) {
        OwnerList& list = _ownersWithImpacts.at(static_cast<std::size_t>(target.Owner()));
        row.listOwner = target.Owner();
        row.prev = list.tail;
        row.next = NONE;
        if (list.tail != NONE) {
            _targetCells[list.tail].next = slot;
        } else {
            list.head = slot;
        }
        list.tail = slot;
    }
    // Kind index 3 gives the bit 8. The mask is one byte, so the kind indices must stay below 8.
    const auto bit = static_cast<std::uint8_t>(1u << kindIndex);
    existed = (row.present & bit) != 0;
    row.present |= bit;
    return row;
}

const StatEventsHolder::TargetCells* StatEventsHolder::Find(const IImpactable& target) const {
    const std::uint32_t slot = _targets.Find(target);
    if (slot == StatTargets::NONE || slot >= _targetCells.size() || _targetCells[slot].present == 0) {
        return nullptr;
    }
    return &_targetCells[slot];
}

// Slots that never got a cell are also reported here; their rows are on no list and must not be
// unlinked.
void StatEventsHolder::Forget(std::uint32_t slot) {
    if (slot >= _targetCells.size() || _targetCells[slot].present == 0) {
        return;
    }
    TargetCells& row = _targetCells[slot];
    // Uses the owner stored at registration, so the row leaves the list it was put on whatever the
    // target's Owner() returns now.
    OwnerList& list = _ownersWithImpacts[static_cast<std::size_t>(row.listOwner)];
    if (row.prev != NONE) {
        _targetCells[row.prev].next = row.next;
    } else {
        list.head = row.next;
    }
    if (row.next != NONE) {
        _targetCells[row.next].prev = row.prev;
    } else {
        list.tail = row.prev;
    }
    row.prev = row.next = NONE;
    // A zero mask makes the slot count as unregistered, so its next target is linked afresh under
    // its own owner.
    row.present = 0;
    for (CachedStat& cell : row.cells) {
        cell.Reset();
    }
}

}  // namespace brevok::Gameplays
