#include "battle_rules/mechanics/speed_zones/MovementSpeedZoneLogic.h"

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
    _zoneImpact = StatImpact{app::EUpgradeType::Speed, EOperationType::MULTIPLY_CUMULATIVE,
                             1.0f + _mechanicView.ZoneConfig().ImpactPercentage / 100.0f};
}

void MovementSpeedZoneLogic::Dispose() {
    for (Entry& entry : _entries) {
        if (entry.IsInside) {
            // A handle whose fighter was cleared since removes nothing.
            entry.Handle.Dispose();
            entry.IsInside = false;
        }
    }
}

void MovementSpeedZoneLogic::Reserve(std::size_t capacity) {
    if (_entries.size() < capacity) {
        _entries.resize(capacity);
    }
}

bool MovementSpeedZoneLogic::Contains(const Fighter& fighter) const {
    const int slot = fighter.PoolIndex();
    if (slot < 0 || static_cast<std::size_t>(slot) >= _entries.size()) {
        return false;
    }
    const Entry& entry = _entries[static_cast<std::size_t>(slot)];
    return entry.IsInside && entry.Life == fighter.Life();
}

void MovementSpeedZoneLogic::CheckFighters(std::span<Fighter* const> fighters, FightersScratch& scratch) {
    const std::size_t count = fighters.size();
    const glm::vec2 zonePosition = _zoneData.Position2D;
    const float zoneRadius = _zoneData.Radius;
    const glm::vec2* positions = scratch.Positions.data();
    const float* radii = scratch.Radii.data();
    std::uint8_t* collisions = scratch.Collisions.data();
    platform::ParallelFor(count, 64, [=](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            collisions[i] = glm::distance(zonePosition, positions[i]) <= radii[i] + zoneRadius ? 1 : 0;
        }
    });
    for (std::size_t i = 0; i < count; ++i) {
        Fighter& fighter = *fighters[i];
        const int slot = fighter.PoolIndex();
        if (slot < 0) {
            continue;
        }
        // Only a pool grown past what the battle reserved for gets here.
        if (static_cast<std::size_t>(slot) >= _entries.size()) {
            _entries.resize(static_cast<std::size_t>(slot) + 1);
        }
        Entry& entry = _entries[static_cast<std::size_t>(slot)];
        if (entry.IsInside && entry.Life != fighter.Life()) {
            // Entered by an earlier life of the object: its impact went with its clearing.
            entry.IsInside = false;
        }
        if (collisions[i] != 0) {
            if (!entry.IsInside) {
                Enter(fighter, entry);
            }
        } else if (entry.IsInside) {
            entry.Handle.Dispose();
            entry.IsInside = false;
        }
    }
}

void MovementSpeedZoneLogic::Enter(Fighter& fighter, Entry& entry) {
    entry.Handle = _statsController.ApplyTargetImpact(fighter, _zoneImpact);
    entry.Life = fighter.Life();
    entry.IsInside = true;
}

}  // namespace brevok::Gameplays::BattleMechanics
