/*
 * Supplies BaseTimer with the ability's active time; the base start delay applies, so a first
 * start also runs the full duration.
 */
#include "abilities/leader/AbilityDurationTimer.h"

#include "abilities/leader/AbilityConfig.h"
#include "abilities/skills/ISkillsSkinsSource.h"

namespace brevok::Abilities {

bool AbilityDurationTimer::TryGetTime(app::PlayerType owner, float& time) {
    const Skills::LeaderAbilitySkin leader = _skins.GetSkinsDataByPlayer(owner).LeaderAbility;
    if (!leader.Ability) {
        return false;
    }
    // A duration of 0, as the shield has, still stores a timer, which is expired from the start.
    time = leader.Ability->GetDuration(leader.Level);
    return true;
}

}  // namespace brevok::Abilities
