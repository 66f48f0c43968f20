/*
 * Tracks which building areas each fighter stands in, as a 64-bit mask per pool slot. Step
 * compares the circles of fighters and active buildings, collects the masks that differ and then
 * applies them, which raises the enter and leave events through the detectors. A building
 * switching off or a fighter despawning raises the leaves outside Step, while a level change drops
 * all records without events. One index serves as the building's place in the stage, its
 * detector's place and its bit, and a record counts only for the fighter and life stored in it.
 */
#include "battle/areas/BuildingAreasSystem.h"

#include <bit>
#include <string>

#include <fmt/format.h>

#include "battle/areas/BuildingAreaFightersDetector.h"
#include "battle/buildings/Building.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterSpawnInfo.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "platform/core/Log.h"

namespace brevok::Gameplays {

BuildingAreasSystem::BuildingAreasSystem(BuildingsEventsBus& buildingsEvents, ILevelController* levelController,
                                         FightersSpawner* fightersSpawner)
    : _buildingsEvents(buildingsEvents), _levelController(levelController), _fightersSpawner(fightersSpawner) {
    // SetLevel adds at most MaxAreas detectors, so the vector doesn't grow during play.
    _detectors.reserve(MaxAreas);
}

BuildingAreasSystem::~BuildingAreasSystem() = default;

void BuildingAreasSystem::Initialize() {
    if (_fightersSpawner) {
        // The pool may have been reserved before this call, so its present size is taken as well
        // as later ones.
        ReserveFighters(_fightersSpawner->PoolSize());
        _subscriptions.Add(_fightersSpawner->PoolReserved, [this](std::size_t size) { ReserveFighters(size); });
        _subscriptions.Add(_fightersSpawner->Despawned, [this](const FighterSpawnInfo& info) {
            if (info.TheFighter) {
                OnFighterDespawned(*info.TheFighter);
            }
        });
    }
    if (_levelController) {
        _subscriptions.Add(_levelController->LevelLoaded, [this](LevelInfo& level) { SetLevel(&level); });
        _subscriptions.Add(_levelController->LevelUnloaded,
                           [this](const std::string&, LevelInfo&) { SetLevel(nullptr); });
    }
}

void BuildingAreasSystem::Dispose() {
    // Unsubscribed first, so no level event can set up areas again after they are dropped.
    _subscriptions.Clear();
    SetLevel(nullptr);
}

void BuildingAreasSystem::SetLevel(LevelInfo* level) {
    // The building callbacks hold indexes into _detectors, so they go before the detectors do.
    _levelSubscriptions.Clear();
    _detectors.clear();
    // Old bits would point at the new level's buildings, so every record is emptied.
    for (FighterAreas& areas : _fighterAreas) {
        areas = FighterAreas{};
    }
    if (!level) {
        return;
    }
    const auto buildings = level->CurrentBuildings();
    if (buildings.size() > MaxAreas) {
        platform::Log::Warning("BuildingAreasSystem", "SetLevel",
                               fmt::format("{} buildings in the stage; only the first {} get an area.",
                                           buildings.size(), MaxAreas));
    }
    // The cap keeps every index within the bits of a mask.
    for (std::size_t i = 0; i < buildings.size() && i < MaxAreas; ++i) {
        _detectors.push_back(std::make_unique<BuildingAreaFightersDetector>(*buildings[i], _buildingsEvents, i));
        _levelSubscriptions.Add(buildings[i]->ActiveStateChanged, [this, i](Building&, bool isActive) {
            // Only switching off is handled here; when a building becomes active, the next Step
            // finds the fighters in its area.
            if (!isActive) {
                ClearArea(i);
            }
        });
    }
    if (_fightersSpawner) {
        ReserveFighters(_fightersSpawner->PoolSize());
    }
}

// A slot may hold the record of another fighter or of an earlier life; both read as no areas, so a
// respawned fighter starts outside everything.
std::uint64_t BuildingAreasSystem::AreasOf(const Fighter& fighter) const {
    const auto index = static_cast<std::size_t>(fighter.PoolIndex());
    if (fighter.PoolIndex() < 0 || index >= _fighterAreas.size()) {
        return 0;
    }
    const FighterAreas& areas = _fighterAreas[index];
    return areas.TheFighter == &fighter && areas.Life == fighter.Life() ? areas.Mask : 0;
}

void BuildingAreasSystem::Step() {
    if (!_fightersSpawner || _detectors.empty()) {
        return;
    }
    // Active areas are packed once per step, so the fighter loop doesn't ask the buildings again.
    // Inactive ones are left out and so never set a bit.
    std::size_t shapes = 0;
    for (const auto& detector : _detectors) {
        if (detector->IsActive()) {
            _shapes[shapes++] = {detector->Center(), detector->Radius(), detector->Bit()};
        }
    }
    // A pool that grew past its reserve has allocated already; follow it.
    ReserveFighters(_fightersSpawner->PoolSize());

    // The columns are parallel: one row describes one fighter.
    const FighterStore& store = _fightersSpawner->Store();
    const auto fighters = store.Column<FighterColumn::TheFighter>();
    const auto positions = store.Column<FighterColumn::Position>();
    const auto radii = store.Column<FighterColumn::Radius>();
    _changes.clear();
    for (std::size_t row = 0; row < fighters.size(); ++row) {
        const glm::vec2 position = positions[row];
        const float radius = radii[row];
        std::uint64_t mask = 0;
        for (std::size_t shape = 0; shape < shapes; ++shape) {
            const AreaShape& area = _shapes[shape];
            const glm::vec2 offset = position - area.Center;
            const float reach = area.Radius + radius;
            if (offset.x * offset.x + offset.y * offset.y <= reach * reach) {
                mask |= area.Bit;
            }
        }
        Fighter* fighter = fighters[row];
        // Changes are only noted here, because a listener that spawns or kills would alter the
        // store while its rows are being read.
        if (mask != AreasOf(*fighter)) {
            _changes.push_back({fighter, fighter->Life(), mask});
        }
    }
    // Listeners may spawn, kill or switch buildings off; each change checks again before it acts.
    for (const Change& change : _changes) {
        Apply(*change.TheFighter, change.Life, change.Mask);
    }
    _changes.clear();
}

// Only grows, and resizing keeps the existing records. _changes gets the same capacity because a
// step notes at most one change per fighter.
void BuildingAreasSystem::ReserveFighters(std::size_t poolSize) {
    if (_fighterAreas.size() < poolSize) {
        _fighterAreas.resize(poolSize);
        _changes.reserve(poolSize);
    }
}

// The life tells a respawned fighter from the one the change was noted for. The spawner is used
// untested because Apply is reached from Step, which returns early without one.
bool BuildingAreasSystem::IsInPlay(const Fighter& fighter, std::uint32_t life) const {
    return fighter.Life() == life && _fightersSpawner->FindSpawnInfo(fighter) != nullptr;
}

void BuildingAreasSystem::Apply(Fighter& fighter, std::uint32_t life, std::uint64_t mask) {
    const auto slot = static_cast<std::size_t>(fighter.PoolIndex());
    // A negative pool index becomes a huge slot number in the cast, so the size test rejects it
    // too.
    if (!IsInPlay(fighter, life) || slot >= _fighterAreas.size()) {
        return;
    }
    // A new fighter or life starts with an empty mask, so every area it stands in counts as an
    // entry.
    if (_fighterAreas[slot].TheFighter != &fighter || _fighterAreas[slot].Life != life) {
        _fighterAreas[slot] = {&fighter, life, 0};
    }
    // The differing bits are the work to do. Stored 0b011 and new 0b110 give 0b101: the fighter
    // leaves area 0, then enters area 2, and area 1 raises nothing.
    std::uint64_t pending = _fighterAreas[slot].Mask ^ mask;
    while (pending != 0) {
        const auto index = static_cast<std::size_t>(std::countr_zero(pending));
        const std::uint64_t bit = std::uint64_t{1} << index;
        pending &= ~bit;
        // Tested for every bit, because the previous event may have killed the fighter or changed
        // the level.
        if (!IsInPlay(fighter, life) || index >= _detectors.size()) {
            return;
        }
        // Fetched again each turn, since a listener may have caused _fighterAreas to be resized.
        FighterAreas& areas = _fighterAreas[slot];
        BuildingAreaFightersDetector& detector = *_detectors[index];
        if ((mask & bit) != 0) {
            // The building may have been switched off since the mask was computed. The bit is set
            // before the event, so a despawn during it still raises the matching leave.
            if (detector.IsActive() && (areas.Mask & bit) == 0) {
                areas.Mask |= bit;
                detector.OnFighterEnter(fighter);
            }
        } else if ((areas.Mask & bit) != 0) {
            // Cleared before the event, so nothing that runs during it can raise the same leave
            // twice.
            areas.Mask &= ~bit;
            detector.OnFighterExit(fighter);
        }
    }
}

// Sends every fighter out of one area. A set bit implies a stored fighter, because Apply fills in
// the record before it adds bits.
void BuildingAreasSystem::ClearArea(std::size_t index) {
    if (index >= _detectors.size()) {
        return;
    }
    const std::uint64_t bit = std::uint64_t{1} << index;
    for (std::size_t slot = 0; slot < _fighterAreas.size(); ++slot) {
        FighterAreas& areas = _fighterAreas[slot];
        if ((areas.Mask & bit) == 0) {
            continue;
        }
        // Taken out first: a leave listener may send the fighter back in.
        areas.Mask &= ~bit;
        _detectors[index]->OnFighterExit(*areas.TheFighter);
    }
}

// Raises the leaves a fighter still owes, lowest area first: 0b1010 leaves area 1, then 3. The
// fighter must still have its recorded life here, otherwise the loop doesn't run.
void BuildingAreasSystem::OnFighterDespawned(Fighter& fighter) {
    const auto slot = static_cast<std::size_t>(fighter.PoolIndex());
    if (fighter.PoolIndex() < 0 || slot >= _fighterAreas.size()) {
        return;
    }
    // The record is read again on every turn, as a leave listener may change it; clearing the bit
    // before the event moves the loop towards its end.
    while (_fighterAreas[slot].TheFighter == &fighter && _fighterAreas[slot].Life == fighter.Life() &&
           _fighterAreas[slot].Mask != 0) {
        FighterAreas& areas = _fighterAreas[slot];
        const auto index = static_cast<std::size_t>(std::countr_zero(areas.Mask));
        areas.Mask &= ~(std::uint64_t{1} << index);
        if (index < _detectors.size()) {
            _detectors[index]->OnFighterExit(fighter);
        }
    }
}

}  // namespace brevok::Gameplays
