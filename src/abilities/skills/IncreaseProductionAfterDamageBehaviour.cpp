/*
 * Supplies the two parts specific to this skill: whose skill a hit triggers, and the debug lines
 * built from the affected targets that the base class tracks.
 */
#include "abilities/skills/IncreaseProductionAfterDamageBehaviour.h"

#include <fmt/format.h>

namespace brevok::Skills {

std::vector<DebugSkillInfo> IncreaseProductionAfterDamageBehaviour::GetDebugSkillInfo(app::PlayerType owner) const {
    std::vector<DebugSkillInfo> lines;
    for (const AffectedTarget& affected : AffectedTargets()) {
        // Targets that are not buildings fail the cast and are skipped, as are buildings held by
        // other owners.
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

std::optional<app::PlayerType> IncreaseProductionAfterDamageBehaviour::SkillOwnerOf(
    const Gameplays::Building& building, const Gameplays::Fighter& fighter) const {
    // A hit by the building's own side triggers nothing. Otherwise the skill looked up is that of
    // the side being hit, not the fighter's.
    if (building.Owner() == fighter.Owner()) {
        return std::nullopt;
    }
    return building.Owner();
}

}  // namespace brevok::Skills
