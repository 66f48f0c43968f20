// A building that a skill owner's fighter hits produces slower for a while: a Spawn impact
// (cumulative, Stat1 of the attacker's level) for Stat2 seconds; each further hit restarts the
// countdown, with the duration of whoever hit (a second skill owner's hit keeps the first owner's
// impact). A change of owner (the building's Cleared) ends the effect at once. Main thread only.
#pragma once

#include <optional>
#include <vector>

#include "abilities/skills/ProductionAfterDamageSkillBehaviour.h"
#include "abilities/skills/SkillConfig.h"

namespace brevok::Skills {

class ReduceProductionAfterDamageBehaviour final
    : public ProductionAfterDamageSkillBehaviour<ReduceProductionAfterDamageSkillConfig> {
public:
    using ProductionAfterDamageSkillBehaviour::ProductionAfterDamageSkillBehaviour;

    [[nodiscard]] app::ESkillType SkillType() const override {
        return app::ESkillType::ReduceEnemyProductionAfterDamage;
    }
    // One line per affected building the owner hit: "{name} ({building's owner}) estimate reduced {s} s.".
    [[nodiscard]] std::vector<DebugSkillInfo> GetDebugSkillInfo(app::PlayerType owner) const override;

protected:
    // The attacking fighter's owner.
    [[nodiscard]] std::optional<app::PlayerType> SkillOwnerOf(const Gameplays::Building& building,
                                                              const Gameplays::Fighter& fighter) const override;
};

}  // namespace brevok::Skills
