// A skill owner's fighters sent from its buildings toward a building it does not hold (an enemy's
// or a neutral one) move faster, by Stat1, until they leave play. Main thread only.
#pragma once

#include "abilities/skills/SkillConfig.h"
#include "abilities/skills/SpawnSpeedSkillBehaviour.h"
#include "platform/di/Inject.h"

namespace brevok::Skills {

class IncreaseSelfAttackSpeedBehaviour final : public SpawnSpeedSkillBehaviour<IncreaseSelfAttackSpeedSkillConfig> {
public:
    using Interfaces = platform::di::Interfaces<ISkillBehaviour>;
    using Inject = platform::di::Inject<Gameplays::StatsController&, Gameplays::FightersSpawner&>;
    using SpawnSpeedSkillBehaviour::SpawnSpeedSkillBehaviour;

    [[nodiscard]] app::ESkillType SkillType() const override { return app::ESkillType::SpeedUpMoveToEnemy; }

protected:
    [[nodiscard]] bool IsImpactedTarget(app::PlayerType owner, app::PlayerType targetOwner) const override {
        return owner != targetOwner;
    }
};

}  // namespace brevok::Skills
