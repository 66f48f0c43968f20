/*
 * Supplies BaseTimer with the cooldown and the first-start delay, read from the owner's leader
 * skin at each start.
 */
#include "abilities/leader/AbilityCooldownTimer.h"

#include "abilities/leader/AbilityConfig.h"
#include "abilities/skills/ISkillsSkinsSource.h"

namespace brevok::Abilities {

float AbilityCooldownTimer::GetStartDelay(app::PlayerType owner, float time, bool isFirstStart) {
    if (!isFirstStart) {
        return time;
    }
    const Skills::LeaderAbilitySkin leader = _skins.GetSkinsDataByPlayer(owner).LeaderAbility;
    const float preload = leader.Ability ? leader.Ability->GetPreload(leader.Level) : 0.0f;
    // With a 20 s cooldown and a preload of 0.25 the delay is 15 s; BaseTimer still keeps 20 as
    // the length, so progress opens at 1 - 15 / 20 = 0.25.
    return (1.0f - preload) * time;
}

bool AbilityCooldownTimer::TryGetTime(app::PlayerType owner, float& time) {
    const Skills::LeaderAbilitySkin leader = _skins.GetSkinsDataByPlayer(owner).LeaderAbility;
    if (!leader.Ability) {
        return false;
    }
    time = leader.Ability->GetCooldown(leader.Level);
    return true;
}

}  // namespace brevok::Abilities
