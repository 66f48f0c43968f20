// A skill owner's building that an enemy fighter hits produces faster for a while: a Spawn impact
// (cumulative, Stat1) for Stat2 seconds; each further hit restarts the countdown, and a change of
// owner (the building's Cleared) ends the effect at once, before the new owner is set. Main thread
// only.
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

class IncreaseProductionAfterDamageBehaviour final
    : public TemporarySkillBehaviour<IncreaseProductionAfterDamageSkillConfig, Gameplays::IImpactable> {
public:
    using Interfaces = platform::di::Interfaces<ISkillBehaviour>;
    using Inject = platform::di::Inject<Gameplays::StatsController&, Gameplays::BuildingsEventsBus&,
                                        platform::Clock&, Gameplays::ILevelController&>;
    IncreaseProductionAfterDamageBehaviour(Gameplays::StatsController& stats,
                                           Gameplays::BuildingsEventsBus& buildingsEvents, platform::Clock& clock,
                                           Gameplays::ILevelController& levelController);

    [[nodiscard]] app::ESkillType SkillType() const override {
        return app::ESkillType::IncreaseSelfProductionAfterDamage;
    }
    // One line per affected building the owner holds: "{name} ({owner}) estimate increased {s} s.".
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
    // Each affected building with the skill owner it was affected for (its owner then).
    TemporaryTargetImpacts _attackedPlayerType;
    platform::SubscriptionId _attackedSubscription = 0;
};

}  // namespace brevok::Skills
