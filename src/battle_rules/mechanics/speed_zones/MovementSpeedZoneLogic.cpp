/*
 * Gives each fighter overlapping one circle a single speed impact for the length of its stay.
 * CheckFighters runs an overlap test into the scratch, then a serial pass that enters new fighters
 * and stamps those found, then a sweep that drops members without the current stamp. Initialize
 * has to come before the first check, because Enter applies the impact built there.
 */
#include "battle_rules/mechanics/speed_zones/MovementSpeedZoneLogic.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "battle/fighters/Fighter.h"
#include "battle/stats/StatsController.h"
#include "battle_rules/mechanics/common/FightersScratch.h"
#include "battle_rules/mechanics/speed_zones/MovementSpeedZoneView.h"
#include "platform/jobs/ParallelFor.h"

namespace brevok::Gameplays::BattleMechanics {

MovementSpeedZoneLogic::MovementSpeedZoneLogic(MovementSpeedZoneView& view, StatsController& statsController)
    : _mechanicView(view), _statsController(statsController), _zoneData(view.ZoneData()) {}

MovementSpeedZoneLogic::~MovementSpeedZoneLogic() = default;

void MovementSpeedZoneLogic::Initialize() {
    // A percentage of -30 gives a factor of 0.7, and 50 gives 1.5.
    _zoneImpact = StatImpact{app::EUpgradeType::Speed, EOperationType::MULTIPLY_CUMULATIVE,
                             1.0f + _mechanicView.ZoneConfig().ImpactPercentage / 100.0f};
}

// Walks only the listed slots, and empties the list, so a second call does nothing. The table
// keeps its size.
void MovementSpeedZoneLogic::Dispose() {
    for (const int slot : _members) {
        Entry& entry = _entries[static_cast<std::size_t>(slot)];
        if (entry.IsInside) {
            // A handle whose fighter was cleared since removes nothing.
            entry.Handle.Dispose();
            entry.IsInside = false;
        }
    }
    _members.clear();
}

void MovementSpeedZoneLogic::Reserve(std::size_t capacity) {
    // The table only grows. A slot is listed at most once, so the same capacity is enough for the
    // member list.
    if (_entries.size() < capacity) {
        _entries.resize(capacity);
    }
    _members.reserve(capacity);
}

bool MovementSpeedZoneLogic::Contains(const Fighter& fighter) const {
    const int slot = fighter.PoolIndex();
    if (slot < 0 || static_cast<std::size_t>(slot) >= _entries.size()) {
        return false;
    }
    const Entry& entry = _entries[static_cast<std::size_t>(slot)];
    // A pooled object returns in the same slot with another life: an entry made in life 4 does not
    // count for life 5.
    return entry.IsInside && entry.Life == fighter.Life();
}

void MovementSpeedZoneLogic::CheckFighters(std::span<Fighter* const> fighters, FightersScratch& scratch) {
    const std::size_t count = fighters.size();
    const glm::vec2 zonePosition = _zoneData.Position2D;
    const float zoneRadius = _zoneData.Radius;
    const glm::vec2* __restrict positions = scratch.Positions.data();
    const float* __restrict radii = scratch.Radii.data();
    std::uint8_t* __restrict collisions = scratch.Collisions.data();
    // Plain arrays that do not overlap and no branches: a batch runs as a vector loop.
    platform::ParallelFor(count, FightersScratch::CheckWork, [=](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            const float dx = positions[i].x - zonePosition.x;
            const float dy = positions[i].y - zonePosition.y;
            // Squared distances avoid a root. With a zone radius of 3 and a fighter radius of 0.5,
            // an offset of (3, 1) gives 10 against 12.25 and is inside; (3, 2) gives 13 and is
            // outside.
            const float reach = radii[i] + zoneRadius;
            collisions[i] = static_cast<std::uint8_t>(dx * dx + dy * dy <= reach * reach);
        }
    });
    // Raised before stamping, so the first check is number 1 and does not match the 0 of a fresh
    // entry.
    ++_check;
    for (std::size_t i = 0; i < count; ++i) {
        if (collisions[i] == 0) {
            continue;
        }
        Fighter& fighter = *fighters[i];
        const int slot = fighter.PoolIndex();
        if (slot < 0) {
            continue;
        }
        // Only a pool grown past what the battle reserved for gets here.
        if (static_cast<std::size_t>(slot) >= _entries.size()) {
            _entries.resize(static_cast<std::size_t>(slot) + 1);
        }
        // Taken after the growth above, since a resize can move the entries and leave an earlier
        // reference dangling.
        Entry& entry = _entries[static_cast<std::size_t>(slot)];
        if (entry.IsInside && entry.Life != fighter.Life()) {
            // Entered by an earlier life of the object: its impact went with its clearing.
            entry.IsInside = false;
        }
        if (!entry.IsInside) {
            Enter(fighter, entry);
            // The slot may still be listed from the earlier life reset just above; a second
            // listing would break the one-per-slot rule.
            if (std::find(_members.begin(), _members.end(), slot) == _members.end()) {
                _members.push_back(slot);
            }
        }
        entry.SeenCheck = _check;
    }
    // Those inside before and not found now left the zone (or play: their handle then removes nothing).
    for (std::size_t m = _members.size(); m-- > 0;) {
        Entry& entry = _entries[static_cast<std::size_t>(_members[m])];
        if (entry.IsInside && entry.SeenCheck == _check) {
            continue;
        }
        if (entry.IsInside) {
            entry.Handle.Dispose();
            entry.IsInside = false;
        }
        // Swap with the last and pop. Going backwards, the element moved in has already been
        // checked: dropping index 0 of {2, 5, 9} leaves {9, 5}, and 9 was seen first.
        _members[m] = _members.back();
        _members.pop_back();
    }
}

// Handle and life are stored together: the handle takes the impact back on leaving, the life tells
// whose stay it was.
void MovementSpeedZoneLogic::Enter(Fighter& fighter, Entry& entry) {
    entry.Handle = _statsController.ApplyTargetImpact(fighter, _zoneImpact);
    entry.Life = fighter.Life();
    entry.IsInside = true;
}

}  // namespace brevok::Gameplays::BattleMechanics
