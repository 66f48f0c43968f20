// A skill owner's fighters sent between its own buildings (reinforcing moves) move slower, by
// Stat1, until they leave play. Main thread only.
#pragma once

#include "abilities/skills/SkillConfig.h"
#include "abilities/skills/SpawnSpeedSkillBehaviour.h"
#include "platform/di/Inject.h"

namespace brevok::Skills {

class ReduceSelfDefenceSpeedBehaviour final : public SpawnSpeedSkillBehaviour<ReduceSelfDefenceSpeedSkillConfig> {
public:
    using Interfaces = platform::di::Interfaces<ISkillBehaviour>;
    using Inject = platform::di::Inject<Gameplays::StatsController&, Gameplays::FightersSpawner&>;
    using SpawnSpeedSkillBehaviour::SpawnSpeedSkillBehaviour;

    [[nodiscard]] app::ESkillType SkillType() const override { return app::ESkillType::SlowDownMoveToSelf; }

protected:
    [[nodiscard]] bool IsImpactedTarget(app::PlayerType owner, app::PlayerType targetOwner) const override {
        return owner == targetOwner;
    }
};

}  // namespace brevok::Skills
