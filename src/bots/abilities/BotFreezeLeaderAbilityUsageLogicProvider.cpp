/*
 * Asks for the ability from the building-attacked event, provided that the base reports the logic
 * armed and able to act.
 */
#include "bots/abilities/BotFreezeLeaderAbilityUsageLogicProvider.h"

#include "battle/buildings/Building.h"
#include "battle/fighters/Fighter.h"

namespace brevok::Bots {

void BotFreezeLeaderAbilityUsageLogicProvider::SubscribeAbilityTriggers() {
    // The base call connects readiness and disarming, without which CanHandleTriggerEvent would
    // stay false.
    BaseBotLeaderAbilityUsageLogicProvider::SubscribeAbilityTriggers();
    SubscribeBuildingAttacked();
}

void BotFreezeLeaderAbilityUsageLogicProvider::OnBuildingAttacked(Gameplays::Building& target,
                                                                  Gameplays::Fighter& fighter) {
    if (CanHandleTriggerEvent() && target.Owner() == Owner() && fighter.Owner() != Owner()) {
        TryUseAbility();
    }
}

}  // namespace brevok::Bots
