/*
 * Gives each slowed fighter a handle in the table slot of its PoolIndex, and tells reused slots
 * apart by comparing Life. Activate walks the fighters in play, the spawn and despawn handlers
 * follow changes while active, and Deactivate walks the table. _slowedCount goes up with each
 * impact applied and down with each handle disposed, which lets Deactivate stop early. That count
 * relies on a default-constructed handle reporting itself as disposed.
 */
#include "abilities/leader/LeaderFreezeUnitsSlowModule.h"

#include "battle/fighters/Fighter.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/stats/StatsController.h"
#include "platform/core/Log.h"

namespace brevok::Abilities {

namespace {

// Every owner but Neutral and the freezing owner.
bool IsEnemy(app::PlayerType owner, app::PlayerType other) {
    return other != owner && other != app::PlayerType::Neutral;
}

}  // namespace

LeaderFreezeUnitsSlowModule::LeaderFreezeUnitsSlowModule(app::PlayerType owner,
                                                         Gameplays::StatsController& stats,
                                                         Gameplays::FightersSpawner& fightersSpawner)
    : _owner(owner), _statsController(stats), _fightersSpawner(fightersSpawner) {}

void LeaderFreezeUnitsSlowModule::Reserve(std::size_t poolSize) {
    if (_fighterImpactHandles.size() < poolSize) {
        _fighterImpactHandles.resize(poolSize);
    }
    _currentFighters.reserve(poolSize);
}

bool LeaderFreezeUnitsSlowModule::IsSlowed(const Gameplays::Fighter& fighter) const {
    const auto index = static_cast<std::size_t>(fighter.PoolIndex());
    if (fighter.PoolIndex() < 0 || index >= _fighterImpactHandles.size()) {
        return false;
    }
    const SlowedFighter& entry = _fighterImpactHandles[index];
    // All three must hold: a slot used again by the same Fighter object differs in Life, and a
    // released entry keeps its pointer and Life but has a disposed handle.
    return entry.TheFighter == &fighter && entry.Life == fighter.Life() && !entry.Handle.IsDisposed();
}

void LeaderFreezeUnitsSlowModule::Activate(const Gameplays::StatImpact& speedImpact) {
    if (_isActive) {
        platform::Log::Warning("LeaderFreezeUnitsSlowModule", "Activate", "is already active.");
        return;
    }
    _isActive = true;
    _speedImpact = speedImpact;
    Reserve(_fightersSpawner.PoolSize());
    _currentFighters.clear();
    _fightersSpawner.GetActiveFighters(_currentFighters);
    for (Gameplays::Fighter* fighter : _currentFighters) {
        if (IsEnemy(_owner, fighter->Owner())) {
            ApplyToFighter(*fighter);
        }
    }
    _currentFighters.clear();
}

void LeaderFreezeUnitsSlowModule::Deactivate() {
    if (!_isActive) {
        return;
    }
    _isActive = false;
    for (SlowedFighter& entry : _fighterImpactHandles) {
        // With slots 0, 1 and 4 slowed, the count reaches zero at slot 4 and the loop ends on
        // entering slot 5.
        if (_slowedCount == 0) {
            break;
        }
        if (entry.Handle.IsDisposed()) {
            continue;
        }
        entry.Handle.Dispose();
        --_slowedCount;
        // If the slot has begun another life, the look belongs to that life and is left alone; the
        // old handle is disposed either way.
        if (entry.TheFighter->Life() == entry.Life) {
            entry.TheFighter->SetFreezeEffectActive(false);
        }
    }
    _slowedCount = 0;
}

void LeaderFreezeUnitsSlowModule::OnFighterSpawned(Gameplays::Fighter& fighter) {
    if (_isActive && IsEnemy(_owner, fighter.Owner())) {
        ApplyToFighter(fighter);
    }
}

void LeaderFreezeUnitsSlowModule::OnFighterDespawned(Gameplays::Fighter& fighter) {
    if (_isActive) {
        RemoveFromFighter(fighter);
    }
}

void LeaderFreezeUnitsSlowModule::ApplyToFighter(Gameplays::Fighter& fighter) {
    // Clears this life's own impact, if any, so a repeated call leaves one handle and one count.
    RemoveFromFighter(fighter);
    SlowedFighter& entry = EntryOf(fighter);
    if (!entry.Handle.IsDisposed()) {
        // A former life of the slot that left unseen: its impact went with it, its look too.
        entry.Handle.Dispose();
        --_slowedCount;
    }
    entry.TheFighter = &fighter;
    entry.Life = fighter.Life();
    entry.Handle = _statsController.ApplyTargetImpact(fighter, _speedImpact);
    ++_slowedCount;
    fighter.SetFreezeEffectActive(true);
}

void LeaderFreezeUnitsSlowModule::RemoveFromFighter(Gameplays::Fighter& fighter) {
    if (!IsSlowed(fighter)) {
        return;
    }
    SlowedFighter& entry = EntryOf(fighter);
    entry.Handle.Dispose();
    --_slowedCount;
    fighter.SetFreezeEffectActive(false);
}

LeaderFreezeUnitsSlowModule::SlowedFighter& LeaderFreezeUnitsSlowModule::EntryOf(
    const Gameplays::Fighter& fighter) {
    const auto index = static_cast<std::size_t>(fighter.PoolIndex());
    if (index >= _fighterImpactHandles.size()) {
        // Slot 130 in a table of 128 grows it to 131. Growing can move the entries, so a reference
        // from an earlier call must not be used afterwards.
        _fighterImpactHandles.resize(index + 1);
    }
    return _fighterImpactHandles[index];
}

}  // namespace brevok::Abilities
