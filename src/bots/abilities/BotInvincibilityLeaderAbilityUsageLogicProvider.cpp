/*
 * Weighs the fighters sent towards the bot against the population of the building under attack;
 * sends feed the sum and attacks test it.
 */
#include "bots/abilities/BotInvincibilityLeaderAbilityUsageLogicProvider.h"

#include "battle/buildings/Building.h"

namespace brevok::Bots {

bool BotInvincibilityLeaderAbilityUsageLogicProvider::InvokeAbility(app::PlayerType owner) {
    // Cleared before asking, so even a refused request starts the count again from 0.
    _incomingFightersSum = 0;
    return BaseBotLeaderAbilityUsageLogicProvider::InvokeAbility(owner);
}

void BotInvincibilityLeaderAbilityUsageLogicProvider::SubscribeAbilityTriggers() {
    BaseBotLeaderAbilityUsageLogicProvider::SubscribeAbilityTriggers();
    SubscribeFightersSent();
    SubscribeBuildingAttacked();
}

void BotInvincibilityLeaderAbilityUsageLogicProvider::OnFightersSent(Gameplays::Building&,
                                                                     Gameplays::Building& target,
                                                                     int amount) {
    if (target.Owner() != Owner() || !IsSkillAvailable()) {
        return;
    }
    // Armed sends of 10 and 15 give 25: an attacked building holding 25 then triggers the request,
    // one holding 26 does not.
    _incomingFightersSum = CanHandleTriggerEvent() ? _incomingFightersSum + amount : 0;
}

void BotInvincibilityLeaderAbilityUsageLogicProvider::OnBuildingAttacked(Gameplays::Building& target,
                                                                         Gameplays::Fighter&) {
    if (CanHandleTriggerEvent() && target.Owner() == Owner() &&
        target.CurrentPopulation() <= _incomingFightersSum) {
        TryUseAbility();
    }
}

}  // namespace brevok::Bots
