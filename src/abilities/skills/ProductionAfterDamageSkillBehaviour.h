// The common part of the two skills that bend a building's production for a while after a fighter
// hits it: on each hit the kind names the skill owner the hit counts for (or none); a first hit
// applies that owner's Spawn impact to the building and starts its countdown, a further one only
// restarts the countdown. The countdown's end, the owner's skill removed or the building's Cleared
// (an owner change, before the new owner is set) end the effect. Main thread only.
#pragma once

#include <optional>

#include "abilities/skills/TemporarySkillBehaviour.h"
#include "abilities/skills/TemporaryTargetImpacts.h"
#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/Fighter.h"
#include "battle/stats/IImpactable.h"
#include "battle/stats/StatsController.h"
#include "platform/di/Inject.h"

namespace brevok::Skills {

template <class TConfig>
class ProductionAfterDamageSkillBehaviour : public TemporarySkillBehaviour<TConfig, Gameplays::IImpactable> {
public:
    using Interfaces = platform::di::Interfaces<ISkillBehaviour>;
    using Inject = platform::di::Inject<Gameplays::StatsController&, Gameplays::BuildingsEventsBus&,
                                        platform::Clock&, Gameplays::ILevelController&>;
    ProductionAfterDamageSkillBehaviour(Gameplays::StatsController& stats,
                                        Gameplays::BuildingsEventsBus& buildingsEvents, platform::Clock& clock,
                                        Gameplays::ILevelController& levelController)
        : TemporarySkillBehaviour<TConfig, Gameplays::IImpactable>(clock, levelController),
          _statsController(stats),
          _buildingsEvents(buildingsEvents) {}

protected:
    // The skill owner a hit of fighter on building counts for; none when the hit does not count.
    [[nodiscard]] virtual std::optional<app::PlayerType> SkillOwnerOf(const Gameplays::Building& building,
                                                                      const Gameplays::Fighter& fighter) const = 0;

    void InternalRemoveAffected(Gameplays::IImpactable& target) override { _impacts.Remove(target); }
    void SubscribeSpecific() override {
        _attackedSubscription = _buildingsEvents.BuildingAttacked.Subscribe(
            [this](Gameplays::Building& building, Gameplays::Fighter& fighter) {
                OnBuildingAttacked(building, fighter);
            });
    }
    void UnsubscribeSpecific() override {
        _buildingsEvents.BuildingAttacked.Unsubscribe(_attackedSubscription);
        _attackedSubscription = 0;
    }

    // Each affected building with the skill owner whose impact it carries.
    [[nodiscard]] const TemporaryTargetImpacts& Affected() const { return _impacts; }

private:
    void OnBuildingAttacked(Gameplays::Building& building, Gameplays::Fighter& fighter) {
        const std::optional<app::PlayerType> owner = SkillOwnerOf(building, fighter);
        if (!owner || !this->AppliedLevel(*owner) || !this->TryAddAffected(building, *owner)) {
            return;
        }
        const std::optional<Gameplays::StatImpact>& impact = this->Impacts[OwnerIndex(*owner)];
        _impacts.Add(building, *owner,
                     impact ? _statsController.ApplyTargetImpact(building, *impact) : Gameplays::StatImpactHandle{},
                     [this](Gameplays::IImpactable& target) { OnProductionCleared(target); });
    }
    void OnProductionCleared(Gameplays::IImpactable& target) {
        if (_impacts.Remove(target)) {
            // Silent: the impact is gone already.
            this->RemoveAffected(target, true);
        }
    }

    Gameplays::StatsController& _statsController;
    Gameplays::BuildingsEventsBus& _buildingsEvents;
    TemporaryTargetImpacts _impacts;
    platform::SubscriptionId _attackedSubscription = 0;
};

}  // namespace brevok::Skills
