/*
 * Supplies what sets this skill apart from its shared base: whose skill a hit counts for, and the
 * debug lines for the slowed buildings.
 */
#include "abilities/skills/ReduceProductionAfterDamageBehaviour.h"

#include <fmt/format.h>

namespace brevok::Skills {

std::vector<DebugSkillInfo> ReduceProductionAfterDamageBehaviour::GetDebugSkillInfo(app::PlayerType owner) const {
    std::vector<DebugSkillInfo> lines;
    for (const TemporaryTargetImpacts::Entry& entry : Affected().Entries()) {
        const auto* building = dynamic_cast<const Gameplays::Building*>(entry.Target);
        const std::optional<float> estimate = EstimateImpact(*entry.Target);
        // Skips targets that are not buildings, impacts credited to another player and those
        // without an estimate. The filter uses the player who caused the impact, while the text
        // names the building's current owner.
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

// The attacker's side decides, so the building is ignored and the result always holds a value.
std::optional<app::PlayerType> ReduceProductionAfterDamageBehaviour::SkillOwnerOf(
    const Gameplays::Building&, const Gameplays::Fighter& fighter) const {
    return fighter.Owner();
}

}  // namespace brevok::Skills
