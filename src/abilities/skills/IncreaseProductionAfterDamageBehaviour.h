// A skill owner's building that an enemy fighter hits produces faster for a while: a Spawn impact
// (cumulative, Stat1) for Stat2 seconds; each further hit restarts the countdown, and a change of
// owner (the building's Cleared) ends the effect at once, before the new owner is set. Main thread
// only.
#pragma once

#include <optional>
#include <vector>

#include "abilities/skills/ProductionAfterDamageSkillBehaviour.h"
#include "abilities/skills/SkillConfig.h"

namespace brevok::Skills {

class IncreaseProductionAfterDamageBehaviour final
    : public ProductionAfterDamageSkillBehaviour<IncreaseProductionAfterDamageSkillConfig> {
public:
    using ProductionAfterDamageSkillBehaviour::ProductionAfterDamageSkillBehaviour;

    [[nodiscard]] app::ESkillType SkillType() const override {
        return app::ESkillType::IncreaseSelfProductionAfterDamage;
    }
    // One line per affected building the owner holds: "{name} ({owner}) estimate increased {s} s.".
    [[nodiscard]] std::vector<DebugSkillInfo> GetDebugSkillInfo(app::PlayerType owner) const override;

protected:
    // The hit building's owner, when the fighter is an enemy's.
    [[nodiscard]] std::optional<app::PlayerType> SkillOwnerOf(const Gameplays::Building& building,
                                                              const Gameplays::Fighter& fighter) const override;
};

}  // namespace brevok::Skills
