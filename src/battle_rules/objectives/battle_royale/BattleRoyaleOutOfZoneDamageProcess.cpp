/*
 * Locks production and drains population for the buildings outside the zone, one battle step at a
 * time. Run copies the building list and lays out a carried fraction and a lock flag beside each
 * entry; Tick fetches the current zone and passes it with the step's length to ApplyZoneDamage,
 * which updates those entries by index. Stop undoes the locks and empties the lists.
 */
#include "battle_rules/objectives/battle_royale/BattleRoyaleOutOfZoneDamageProcess.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/types/PlayerType.h"
#include "app/types/PlayerTypeExtensions.h"
#include "battle/buildings/Building.h"
#include "battle/state/BattleClock.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleDeadZoneEffectPlayer.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleObjectiveConfig.h"
#include "platform/core/Log.h"

namespace brevok::Gameplays::CombatObjectives {

BattleRoyaleOutOfZoneDamageProcess::BattleRoyaleOutOfZoneDamageProcess(
    const BattleRoyaleObjectiveConfig& config, BattleRoyaleDeadZoneEffectPlayer& effects, BattleClock& clock)
    : _config(config), _deadZoneEffectPlayer(effects), _clock(clock) {}

void BattleRoyaleOutOfZoneDamageProcess::Run(std::span<Building* const> buildings,
                                             std::function<BattleRoyaleZoneSnapshot()> snapshotProvider,
                                             platform::CancellationToken token) {
    // An earlier run is closed before the lists are replaced, since its lock flags are only
    // meaningful beside its own building list.
    Stop();
    _buildings.assign(buildings.begin(), buildings.end());
    _damageFractions.assign(_buildings.size(), 0.0f);
    _productionLockedBuildings.assign(_buildings.size(), false);
    _snapshotProvider = std::move(snapshotProvider);
    _token = std::move(token);
    // The rate is read once per run, so it stays the same until the next Run.
    _zoneDamagePerSecond = _config.OutOfZoneDamagePerSecond;
    _isRunning = true;
}

void BattleRoyaleOutOfZoneDamageProcess::Stop() {
    // Unlocking needs the building list, so it comes before the lists are cleared. Only locks
    // flagged here are released, and before any run the loop has nothing to visit.
    for (std::size_t i = 0; i < _productionLockedBuildings.size(); ++i) {
        if (_productionLockedBuildings[i]) {
            _buildings[i]->GetPopulation().SetLockedPopulationProduction(false);
        }
    }
    _productionLockedBuildings.clear();
    _deadZoneEffectPlayer.Stop();
    _damageFractions.clear();
    _buildings.clear();
    _snapshotProvider = nullptr;
    _token = {};
    _zoneDamagePerSecond = 0.0f;
    _isRunning = false;
}

void BattleRoyaleOutOfZoneDamageProcess::Tick() {
    // Checked before the provider is called, because Stop leaves it empty. A cancel alone just
    // ends the damage; the locks stay until Stop.
    if (!_isRunning || _token.IsCancellationRequested()) {
        return;
    }
    const BattleRoyaleZoneSnapshot snapshot = _snapshotProvider();
    if (snapshot.IsActive) {
        ApplyZoneDamage(snapshot, static_cast<float>(_clock.StepLength()));
    }
}

void BattleRoyaleOutOfZoneDamageProcess::ApplyZoneDamage(const BattleRoyaleZoneSnapshot& snapshot,
                                                         float deltaTime) {
    // Checked here as well as in Tick because this method can be called directly.
    if (!snapshot.IsActive) {
        return;
    }
    for (std::size_t i = 0; i < _buildings.size(); ++i) {
        Building& building = *_buildings[i];
        const bool inside = snapshot.IsInside(building.Position2D());
        // The lock is touched only when a building crosses the edge, so every lock is matched by
        // one release however many steps are spent outside.
        if (!inside && !_productionLockedBuildings[i]) {
            _productionLockedBuildings[i] = true;
            building.GetPopulation().SetLockedPopulationProduction(true);
        } else if (inside && _productionLockedBuildings[i]) {
            _productionLockedBuildings[i] = false;
            building.GetPopulation().SetLockedPopulationProduction(false);
        }
        // A neutral building outside keeps its lock but takes no damage. Its fraction is dropped,
        // so a later owner starts from 0.
        if (inside || building.Owner() == app::PlayerType::Neutral) {
            Forget(i);
            continue;
        }
        // Whole units are taken and the rest is carried. At 1.5 per second and steps of 0.25 s,
        // each step adds 0.375: the sums run 0.375, 0.75, 1.125, so the third step takes 1 and
        // carries 0.125.
        const float amount = _zoneDamagePerSecond * deltaTime + _damageFractions[i];
        const int damage = static_cast<int>(std::floor(amount));
        _damageFractions[i] = amount - static_cast<float>(damage);
        if (damage <= 0) {
            continue;
        }
        // The effect is asked for only when population was really removed.
        if (building.RemovePopulation(damage) > 0) {
            _deadZoneEffectPlayer.TryPlay(building);
        }
        // The log names the owner who lost the building, so it has to come before Neutralize. The
        // production lock stays on, as the building is still outside.
        if (building.CurrentPopulation() < 1) {
            Forget(i);
            platform::Log::Info("BattleRoyaleOutOfZoneDamageProcess", "ApplyZoneDamage",
                                "'" + building.Settings().Name + "' of " +
                                    std::string(app::PlayerTypeExtensions::Name(building.Owner())) +
                                    " fell neutral outside the zone");
            building.Neutralize();
        }
    }
}

// Clears the fraction and the effect's state for one building but leaves its production lock
// alone.
void BattleRoyaleOutOfZoneDamageProcess::Forget(std::size_t index) {
    _damageFractions[index] = 0.0f;
    _deadZoneEffectPlayer.Reset(*_buildings[index]);
}

// Matches by address and gives -1 for a building that is not part of the run. After Stop the list
// is empty, so the two queries below answer 0 and false.
int BattleRoyaleOutOfZoneDamageProcess::IndexOf(const Building& building) const {
    const auto found = std::find(_buildings.begin(), _buildings.end(), &building);
    return found == _buildings.end() ? -1 : static_cast<int>(found - _buildings.begin());
}

float BattleRoyaleOutOfZoneDamageProcess::DamageFraction(const Building& building) const {
    const int index = IndexOf(building);
    return index < 0 ? 0.0f : _damageFractions[static_cast<std::size_t>(index)];
}

bool BattleRoyaleOutOfZoneDamageProcess::IsProductionLocked(const Building& building) const {
    const int index = IndexOf(building);
    return index >= 0 && _productionLockedBuildings[static_cast<std::size_t>(index)];
}

}  // namespace brevok::Gameplays::CombatObjectives
