// A building that a skill owner's fighter hits produces slower for a while: a Spawn impact
// (cumulative, Stat1 of the attacker's level) for Stat2 seconds; each further hit restarts the
// countdown, with the duration of whoever hit (a second skill owner's hit keeps the first owner's
// impact). A change of owner (the building's Cleared) ends the effect at once. Main thread only.
#pragma once

#include "abilities/skills/SkillConfig.h"
#include "abilities/skills/TemporarySkillBehaviour.h"
#include "abilities/skills/TemporaryTargetImpacts.h"
#include "battle/stats/IImpactable.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class Building;
class BuildingsEventsBus;
class Fighter;
class StatsController;
}  // namespace brevok::Gameplays

namespace brevok::Skills {

class ReduceProductionAfterDamageBehaviour final
    : public TemporarySkillBehaviour<ReduceProductionAfterDamageSkillConfig, Gameplays::IImpactable> {
public:
    using Interfaces = platform::di::Interfaces<ISkillBehaviour>;
    using Inject = platform::di::Inject<Gameplays::StatsController&, Gameplays::BuildingsEventsBus&,
                                        platform::Clock&, Gameplays::ILevelController&>;
    ReduceProductionAfterDamageBehaviour(Gameplays::StatsController& stats,
                                         Gameplays::BuildingsEventsBus& buildingsEvents, platform::Clock& clock,
                                         Gameplays::ILevelController& levelController);

    [[nodiscard]] app::ESkillType SkillType() const override {
        return app::ESkillType::ReduceEnemyProductionAfterDamage;
    }
    // One line per affected building the owner hit: "{name} ({building's owner}) estimate reduced {s} s.".
    [[nodiscard]] std::vector<DebugSkillInfo> GetDebugSkillInfo(app::PlayerType owner) const override;

protected:
    void InternalRemoveAffected(Gameplays::IImpactable& target) override;
    void SubscribeSpecific() override;
    void UnsubscribeSpecific() override;

private:
    void OnBuildingAttacked(Gameplays::Building& building, Gameplays::Fighter& fighter);
    void OnProductionCleared(Gameplays::IImpactable& target);

    Gameplays::StatsController& _statsController;
    Gameplays::BuildingsEventsBus& _buildingsEvents;
    // Each affected building with the attacking skill owner whose impact it carries.
    TemporaryTargetImpacts _attackedBy;
    platform::SubscriptionId _attackedSubscription = 0;
};

}  // namespace brevok::Skills
