#include "abilities/skills/ReduceProductionAfterDamageBehaviour.h"

#include <fmt/format.h>

#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/Fighter.h"
#include "battle/stats/StatsController.h"

namespace brevok::Skills {

ReduceProductionAfterDamageBehaviour::ReduceProductionAfterDamageBehaviour(
    Gameplays::StatsController& stats, Gameplays::BuildingsEventsBus& buildingsEvents, platform::Clock& clock,
    Gameplays::ILevelController& levelController)
    : TemporarySkillBehaviour(clock, levelController), _statsController(stats), _buildingsEvents(buildingsEvents) {}

std::vector<DebugSkillInfo> ReduceProductionAfterDamageBehaviour::GetDebugSkillInfo(app::PlayerType owner) const {
    std::vector<DebugSkillInfo> lines;
    for (const TemporaryTargetImpacts::Entry& entry : _attackedBy.Entries()) {
        const auto* building = dynamic_cast<const Gameplays::Building*>(entry.Target);
        const std::optional<float> estimate = EstimateImpact(*entry.Target);
        if (!building || entry.By != owner || !estimate) {
            continue;
        }
        // The population has no object of its own: it goes by its building's name.
        const std::string& name = building->Settings().Name;
        lines.push_back({fmt::format("{0} ({1}) estimate reduced {2} s.", name,
                                     app::PlayerTypeExtensions::ALL_PLAYERS_NAMES[OwnerIndex(building->Owner())],
                                     *estimate),
                         name});
    }
    return lines;
}

void ReduceProductionAfterDamageBehaviour::SubscribeSpecific() {
    _attackedSubscription = _buildingsEvents.BuildingAttacked.Subscribe(
        [this](Gameplays::Building& building, Gameplays::Fighter& fighter) { OnBuildingAttacked(building, fighter); });
}

void ReduceProductionAfterDamageBehaviour::UnsubscribeSpecific() {
    _buildingsEvents.BuildingAttacked.Unsubscribe(_attackedSubscription);
    _attackedSubscription = 0;
}

void ReduceProductionAfterDamageBehaviour::OnBuildingAttacked(Gameplays::Building& building,
                                                              Gameplays::Fighter& fighter) {
    const app::PlayerType attacker = fighter.Owner();
    if (!AppliedLevel(attacker) || !TryAddAffected(building, attacker)) {
        return;
    }
    const std::optional<Gameplays::StatImpact>& impact = Impacts[OwnerIndex(attacker)];
    _attackedBy.Add(building, attacker,
                    impact ? _statsController.ApplyTargetImpact(building, *impact) : Gameplays::StatImpactHandle{},
                    [this](Gameplays::IImpactable& target) { OnProductionCleared(target); });
}

void ReduceProductionAfterDamageBehaviour::InternalRemoveAffected(Gameplays::IImpactable& target) {
    _attackedBy.Remove(target);
}

void ReduceProductionAfterDamageBehaviour::OnProductionCleared(Gameplays::IImpactable& target) {
    if (_attackedBy.Remove(target)) {
        RemoveAffected(target, true);
    }
}

}  // namespace brevok::Skills
