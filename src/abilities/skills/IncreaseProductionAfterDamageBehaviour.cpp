#include "abilities/skills/IncreaseProductionAfterDamageBehaviour.h"

#include <fmt/format.h>

#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/Fighter.h"
#include "battle/stats/StatsController.h"

namespace brevok::Skills {

IncreaseProductionAfterDamageBehaviour::IncreaseProductionAfterDamageBehaviour(
    Gameplays::StatsController& stats, Gameplays::BuildingsEventsBus& buildingsEvents, platform::Clock& clock,
    Gameplays::ILevelController& levelController)
    : TemporarySkillBehaviour(clock, levelController), _statsController(stats), _buildingsEvents(buildingsEvents) {}

std::vector<DebugSkillInfo> IncreaseProductionAfterDamageBehaviour::GetDebugSkillInfo(app::PlayerType owner) const {
    std::vector<DebugSkillInfo> lines;
    for (const AffectedTarget& affected : AffectedTargets()) {
        const auto* building = dynamic_cast<const Gameplays::Building*>(affected.Target);
        if (!building || building->Owner() != owner) {
            continue;
        }
        const std::string& name = building->Settings().Name;
        lines.push_back({fmt::format("{0} ({1}) estimate increased {2} s.", name,
                                     app::PlayerTypeExtensions::ALL_PLAYERS_NAMES[OwnerIndex(building->Owner())],
                                     affected.EstimateImpact),
                         name});
    }
    return lines;
}

void IncreaseProductionAfterDamageBehaviour::SubscribeSpecific() {
    _attackedSubscription = _buildingsEvents.BuildingAttacked.Subscribe(
        [this](Gameplays::Building& building, Gameplays::Fighter& fighter) { OnBuildingAttacked(building, fighter); });
}

void IncreaseProductionAfterDamageBehaviour::UnsubscribeSpecific() {
    _buildingsEvents.BuildingAttacked.Unsubscribe(_attackedSubscription);
    _attackedSubscription = 0;
}

void IncreaseProductionAfterDamageBehaviour::OnBuildingAttacked(Gameplays::Building& building,
                                                                Gameplays::Fighter& fighter) {
    const app::PlayerType owner = building.Owner();
    if (!AppliedLevel(owner) || owner == fighter.Owner() || !TryAddAffected(building, owner)) {
        return;
    }
    const std::optional<Gameplays::StatImpact>& impact = Impacts[OwnerIndex(owner)];
    _attackedPlayerType.Add(building, owner,
                            impact ? _statsController.ApplyTargetImpact(building, *impact)
                                   : Gameplays::StatImpactHandle{},
                            [this](Gameplays::IImpactable& target) { OnProductionCleared(target); });
}

void IncreaseProductionAfterDamageBehaviour::InternalRemoveAffected(Gameplays::IImpactable& target) {
    _attackedPlayerType.Remove(target);
}

void IncreaseProductionAfterDamageBehaviour::OnProductionCleared(Gameplays::IImpactable& target) {
    if (_attackedPlayerType.Remove(target)) {
        RemoveAffected(target, true);
    }
}

}  // namespace brevok::Skills
