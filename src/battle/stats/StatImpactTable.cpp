/*
 * Keeps impacts as reusable rows, each linked into the list of its stat and, if grouped, into a
 * second chain of impacts that are removed together. A stat sits at target * KINDS + kindIndex.
 * Adding or freeing a row only marks its stat: ApplyKind refolds the terms when they are next
 * read, and TryTakeDirty hands out the changed stats so a caller can rewrite their values. Freed
 * rows go to a free list with a raised generation, which makes ids given out earlier stale.
 */
#include "battle/stats/StatImpactTable.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>

#include "battle/core/Approximately.h"

namespace brevok::Gameplays {

namespace {

constexpr std::uint32_t NONE = StatImpactId::NONE;

}  // namespace

std::size_t StatImpactTable::KindIndex(app::EUpgradeType kind) {
    const std::size_t index = FindKindIndex(kind);
    if (index == KINDS) {
        throw std::out_of_range("StatImpactTable->KindIndex: no stat for upgrade type " +
                                std::to_string(static_cast<int>(kind)));
    }
    return index;
}

StatImpactTable::StatImpactTable() {
    // The owners' stats exist from the start; those of target slots are added by StatOf on their
    // first impact.
    _stats.resize(OWNERS * KINDS);
    Reserve(512, 2048);
}

void StatImpactTable::Reserve(std::size_t targetSlots, std::size_t impacts) {
    const std::size_t stats = (OWNERS + targetSlots) * KINDS;
    _rows.reserve(impacts);
    _freeRows.reserve(impacts);
    _keys.reserve(impacts);
    _stats.reserve(stats);
    _dirty.reserve(stats);
}

// A reused row still holds its old fields, so the caller must set them all except generation,
// which has to carry on from the row's last use.
std::uint32_t StatImpactTable::PopRow() {
    if (_freeRows.empty()) {
        _rows.emplace_back();
        return static_cast<std::uint32_t>(_rows.size() - 1);
    }
    const std::uint32_t index = _freeRows.back();
    _freeRows.pop_back();
    return index;
}

// The row stands for no stat: it only anchors the chain, and is neither counted in _liveCount nor
// marked dirty.
StatImpactId StatImpactTable::AddGroup() {
    const std::uint32_t index = PopRow();
    Row& row = _rows[index];
    row.impact = StatImpact{};
    row.live = true;
    row.held = true;
    row.group = true;
    row.prev = row.next = row.groupPrev = row.groupNext = NONE;
    return {index, row.generation};
}

StatImpactId StatImpactTable::Add(std::uint32_t target, const StatImpact& impact, StatImpactId groupWith,
                                  bool held) {
    // Both checks throw before a row is taken or a list changed, so a rejected impact leaves no
    // trace.
    ImpactBucket::CheckOperation(impact.OperationType);
    const std::size_t kindIndex = KindIndex(impact.UpgradeType);
    Stat& stat = StatOf(target, kindIndex);

    const std::uint32_t index = PopRow();
    // Taken only after PopRow, which may grow _rows and move its elements.
    Row& row = _rows[index];
    row.impact = impact;
    row.target = target;
    row.kindIndex = static_cast<std::uint8_t>(kindIndex);
    row.live = true;
    // Grouped impacts count as held too, so RemoveEqual takes an equal loose impact before
    // breaking into a group.
    row.held = held || IsLive(groupWith);
    row.group = false;
    row.prev = stat.tail;
    row.next = NONE;
    if (stat.tail != NONE) {
        _rows[stat.tail].next = index;
    } else {
        stat.head = index;
    }
    stat.tail = index;
    ++stat.count;

    row.groupPrev = NONE;
    row.groupNext = NONE;
    // The new row goes directly behind the anchor: adding A and then B to group G gives G, B, A.
    // With a stale groupWith the impact is still added, but on its own.
    if (IsLive(groupWith)) {
        Row& first = _rows[groupWith.Index];
        row.groupPrev = groupWith.Index;
        row.groupNext = first.groupNext;
        if (first.groupNext != NONE) {
            _rows[first.groupNext].groupPrev = index;
        }
        first.groupNext = index;
    }
    ++_liveCount;
    MarkDirty(static_cast<std::uint32_t>(target * KINDS + kindIndex));
    return {index, row.generation};
}

bool StatImpactTable::Remove(StatImpactId id) {
    if (!IsLive(id)) {
        return false;
    }
    // The group hangs on both sides of the row; free one side, then the other, then the row.
    for (std::uint32_t next = _rows[id.Index].groupNext; next != NONE;) {
        // The link is read first because FreeRow sets it to NONE.
        const std::uint32_t after = _rows[next].groupNext;
        FreeRow(next);
        next = after;
    }
    for (std::uint32_t prev = _rows[id.Index].groupPrev; prev != NONE;) {
        const std::uint32_t before = _rows[prev].groupPrev;
        FreeRow(prev);
        prev = before;
    }
    FreeRow(id.Index);
    return true;
}

// Frees a single row and leaves the rest of its group applied, unlike Remove. The oldest equal row
// that is not held wins; a held one goes only if there is no other. With a held +5 followed by a
// loose +5, the second is freed and the holder's id stays valid.
bool StatImpactTable::RemoveEqual(std::uint32_t target, const StatImpact& impact) {
    ImpactBucket::CheckOperation(impact.OperationType);
    const std::size_t kindIndex = KindIndex(impact.UpgradeType);
    // The target has never had an impact, so its stats were not created; removal does not create
    // them.
    if (target * KINDS + kindIndex >= _stats.size()) {
        return false;
    }
    std::uint32_t firstHeld = NONE;
    for (std::uint32_t index = _stats[target * KINDS + kindIndex].head; index != NONE;
         index = _rows[index].next) {
        const Row& row = _rows[index];
        if (row.impact.OperationType != impact.OperationType || !Approximately(row.impact.Value, impact.Value)) {
            continue;
        }
        if (!row.held) {
            FreeRow(index);
            return true;
        }
        firstHeld = firstHeld == NONE ? index : firstHeld;
    }
    if (firstHeld == NONE) {
        return false;
    }
    FreeRow(firstHeld);
    return true;
}

void StatImpactTable::ClearTarget(std::uint32_t target) {
    if ((target + 1) * KINDS > _stats.size()) {
        return;
    }
    for (std::size_t kindIndex = 0; kindIndex < KINDS; ++kindIndex) {
        Stat& stat = _stats[target * KINDS + kindIndex];
        // FreeRow moves head on to the next row, which ends the loop. Group partners on other
        // targets stay applied.
        while (stat.head != NONE) {
            FreeRow(stat.head);
        }
        stat.terms = ImpactBucket{};
        // FreeRow has just set both flags again, so they are cleared after the loop. The index may
        // remain in _dirty, where TryTakeDirty skips it because the flag is off.
        stat.stale = false;
        // Nothing is left to write: the target's cells go with it.
        stat.dirty = false;
    }
}

float StatImpactTable::ApplyKind(std::uint32_t target, std::size_t kindIndex, float value) {
    // No impact can act on None: it passes unchanged.
    const std::size_t statIndex = target * KINDS + kindIndex;
    if (kindIndex >= KINDS || statIndex >= _stats.size()) {
        return value;
    }
    Stat& stat = _stats[statIndex];
    // Several changes between two reads cost one fold. The key buffer is shared by all stats, so
    // it is emptied first.
    if (stat.stale) {
        _keys.clear();
        for (std::uint32_t index = stat.head; index != NONE; index = _rows[index].next) {
            _keys.push_back({_rows[index].impact.OperationType, _rows[index].impact.Value});
        }
        stat.terms.Recompute(std::span<ImpactKey>(_keys));
        stat.stale = false;
    }
    return stat.count == 0 ? value : stat.terms.Apply(value);
}

// Stats marked while the caller is still draining are appended behind the read position and come
// up in the same drain. The list is emptied only once it has been read to the end.
bool StatImpactTable::TryTakeDirty(std::uint32_t& target, std::size_t& kindIndex) {
    while (_dirtyRead < _dirty.size()) {
        const std::uint32_t statIndex = _dirty[_dirtyRead++];
        Stat& stat = _stats[statIndex];
        if (!stat.dirty) {
            continue;
        }
        stat.dirty = false;
        // Reverses target * KINDS + kindIndex: if KINDS were 6, index 15 would give target 2 and
        // kind 3.
        target = static_cast<std::uint32_t>(statIndex / KINDS);
        kindIndex = statIndex % KINDS;
        return true;
    }
    _dirty.clear();
    _dirtyRead = 0;
    return false;
}

// Growing may move the stats, so a returned reference holds only until the next call that grows
// them.
StatImpactTable::Stat& StatImpactTable::StatOf(std::uint32_t target, std::size_t kindIndex) {
    const std::size_t needed = (static_cast<std::size_t>(target) + 1) * KINDS;
    if (_stats.size() < needed) {
        _stats.resize(needed);
        _dirty.reserve(_stats.capacity());
    }
    return _stats[target * KINDS + kindIndex];
}

void StatImpactTable::MarkDirty(std::uint32_t statIndex) {
    Stat& stat = _stats[statIndex];
    // The flags are cleared separately: stale by a fold in ApplyKind, dirty by TryTakeDirty.
    // Reading a value therefore does not take the stat off the list of pending writes.
    stat.stale = true;
    if (!stat.dirty) {
        stat.dirty = true;
        _dirty.push_back(statIndex);
    }
}

void StatImpactTable::FreeRow(std::uint32_t index) {
    Row& row = _rows[index];
    const std::uint32_t statIndex = static_cast<std::uint32_t>(row.target * KINDS + row.kindIndex);
    // A group anchor is on no stat's list, and its target and kindIndex may be left over from an
    // earlier use, so they must not be followed.
    if (!row.group) {
        Stat& stat = _stats[statIndex];
        if (row.prev != NONE) {
            _rows[row.prev].next = row.next;
        } else {
            stat.head = row.next;
        }
        if (row.next != NONE) {
            _rows[row.next].prev = row.prev;
        } else {
            stat.tail = row.prev;
        }
        --stat.count;
    }
    // Closing the gap keeps the rest of the group connected, so Remove on any remaining member
    // still reaches the others.
    if (row.groupPrev != NONE) {
        _rows[row.groupPrev].groupNext = row.groupNext;
    }
    if (row.groupNext != NONE) {
        _rows[row.groupNext].groupPrev = row.groupPrev;
    }
    row.prev = row.next = row.groupPrev = row.groupNext = NONE;
    row.live = false;
    // The index will be reused, so only the generation can tell an old id from the row's next one.
    ++row.generation;
    _freeRows.push_back(index);
    if (row.group) {
        row.group = false;
        return;
    }
    --_liveCount;
    // Comes after the unlinking, and only for impacts: losing a row changes the stat's value,
    // while losing an anchor does not.
    MarkDirty(statIndex);
}

}  // namespace brevok::Gameplays
