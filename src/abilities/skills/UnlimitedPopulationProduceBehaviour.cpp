/*
 * Lets a full building go on producing past its limit, at a changed spawn rate, while its owner
 * has the skill. Population updates drive it: OnPopulationUpdated starts the state by adding a
 * list entry, lifting the limit and applying a stat impact, and RemoveUnlimitedPopulationImpact
 * undoes all three. A stat change can bring another update back into this class before the first
 * call ends, so the list is brought up to date before the stats are touched.
 */
#include "abilities/skills/UnlimitedPopulationProduceBehaviour.h"

#include <fmt/format.h>

#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/population/Population.h"
#include "battle/stats/StatsController.h"

namespace brevok::Skills {

namespace {

constexpr std::size_t ReservedBuildings = 64;
// The largest std::size_t, which no index into the list can reach.
constexpr std::size_t NotFound = static_cast<std::size_t>(-1);

}  // namespace

UnlimitedPopulationProduceBehaviour::UnlimitedPopulationProduceBehaviour(
    Gameplays::BuildingsEventsBus& buildingsEvents, Gameplays::StatsController& stats)
    : _buildingsEvents(buildingsEvents), _statsController(stats) {
    _affectedPopulations.reserve(ReservedBuildings);
}

void UnlimitedPopulationProduceBehaviour::Initialize() {
    _populationUpdated = _buildingsEvents.PopulationUpdated.Subscribe(
        [this](Gameplays::Building& building, Gameplays::Population& population, int amount) {
            OnPopulationUpdated(building, population, amount);
        });
}

// Unsubscribing comes first, so an update raised while RemoveAll disposes impacts cannot start the
// state again.
void UnlimitedPopulationProduceBehaviour::Dispose() {
    _buildingsEvents.PopulationUpdated.Unsubscribe(_populationUpdated);
    _populationUpdated = 0;
    RemoveAll();
}

// Only stores the impact for later updates. A building that is already full enters the state at
// its next population update, not here.
void UnlimitedPopulationProduceBehaviour::InternalApply(app::PlayerType owner, int level) {
    _impacts[OwnerIndex(owner)] =
        Gameplays::StatImpact{app::EUpgradeType::Spawn, Gameplays::EOperationType::MULTIPLY_CUMULATIVE,
                              SkillConfig->GetValue(level)};
}

void UnlimitedPopulationProduceBehaviour::InternalRemove(app::PlayerType owner) {
    // Ends the state for the buildings of every owner, while only this owner's stored impact is
    // cleared below.
    RemoveAll();
    _impacts[OwnerIndex(owner)].reset();
}

void UnlimitedPopulationProduceBehaviour::OnPopulationUpdated(Gameplays::Building& building,
                                                              Gameplays::Population& population, int) {
    const std::optional<Gameplays::StatImpact>& impact = _impacts[OwnerIndex(building.Owner())];
    if (!AppliedLevel(building.Owner()) || !impact) {
        return;
    }
    if (!population.IsFull()) {
        RemoveUnlimitedPopulationImpact(building);
        return;
    }
    // A full building may send further updates while it is in the state; without this check each
    // would add a second entry and stack another impact.
    if (FindAffected(building) != NotFound) {
        return;
    }
    // The entry goes in before the limit and the stats change, so a nested update finds it: still
    // full, it stops at the check above; below the limit, it takes the entry out again.
    AffectedPopulation& affected = _affectedPopulations.emplace_back();
    affected.Impactable = &building;
    affected.ThePopulation = &population;
    affected.Cleared = building.Cleared.Subscribe(
        [this](Gameplays::IImpactable& impactable) { OnImpactableCleared(impactable); });
    population.SetPopulationLimitStatus(true);
    // A copy, so the call does not depend on the slot in _impacts, which InternalRemove may reset.
    const Gameplays::StatImpact applied = *impact;
    Gameplays::StatImpactHandle handle = _statsController.ApplyTargetImpact(building, applied);
    // The stats' refresh may have updated this population again, and ended its state.
    if (const std::size_t index = FindAffected(building); index != NotFound) {
        // Reached by a fresh index because a nested call may have moved entries or grown the list,
        // which would leave the earlier reference stale.
        _affectedPopulations[index].Handle = std::move(handle);
    } else {
        // No entry is left to own the handle, so the impact is ended here.
        handle.Dispose();
    }
}

void UnlimitedPopulationProduceBehaviour::RemoveUnlimitedPopulationImpact(
    const Gameplays::IImpactable& impactable) {
    const std::size_t index = FindAffected(impactable);
    if (index == NotFound) {
        return;
    }
    // Taken out first: disposing the impact refreshes the stats, which may update the population.
    AffectedPopulation removed = std::move(_affectedPopulations[index]);
    // The last entry fills the gap, so order is not kept: removing A from A, B, C leaves C, B.
    // When the removed entry is itself the last, the move is skipped, as it would move the entry
    // onto itself.
    if (index + 1 != _affectedPopulations.size()) {
        _affectedPopulations[index] = std::move(_affectedPopulations.back());
    }
    _affectedPopulations.pop_back();
    RemoveUnlimitedPopulationEffect(removed);
    removed.Handle.Dispose();
}

void UnlimitedPopulationProduceBehaviour::RemoveUnlimitedPopulationEffect(AffectedPopulation& affected) {
    affected.Impactable->Cleared.Unsubscribe(affected.Cleared);
    affected.Cleared = 0;
    affected.ThePopulation->SetPopulationLimitStatus(false);
    affected.ThePopulation = nullptr;
}

std::size_t UnlimitedPopulationProduceBehaviour::FindAffected(
    const Gameplays::IImpactable& impactable) const {
    for (std::size_t i = 0; i < _affectedPopulations.size(); ++i) {
        if (_affectedPopulations[i].Impactable == &impactable) {
            return i;
        }
    }
    return NotFound;
}

void UnlimitedPopulationProduceBehaviour::RemoveAll() {
    // Takes from the back and checks the list afresh each time, since one removal may drop other
    // entries through a nested update.
    while (!_affectedPopulations.empty()) {
        RemoveUnlimitedPopulationImpact(*_affectedPopulations.back().Impactable);
    }
}

bool UnlimitedPopulationProduceBehaviour::IsUnlimited(const Gameplays::Building& building) const {
    return FindAffected(building) != NotFound;
}

std::vector<DebugSkillInfo> UnlimitedPopulationProduceBehaviour::GetDebugSkillInfo(
    app::PlayerType owner) const {
    std::vector<DebugSkillInfo> lines;
    for (const AffectedPopulation& affected : _affectedPopulations) {
        if (affected.Impactable->Owner() != owner) {
            continue;
        }
        // The stat is read at the time of the call, not stored with the entry; a value of 1.5
        // gives "Building - 1.5 spawn speed".
        lines.push_back(
            {fmt::format("{0} - {1} spawn speed", "Building",
                         _statsController.GetStat(*affected.Impactable, app::EUpgradeType::Spawn)),
             affected.Impactable->Settings().Name, "Select"});
    }
    return lines;
}

}  // namespace brevok::Skills
