/*
 * Adds the send event to the base's triggers and turns a matching send into a request.
 */
#include "bots/abilities/BaseBotSendTriggeredLeaderAbilityUsageLogicProvider.h"

#include "battle/buildings/Building.h"

namespace brevok::Bots {

void BaseBotSendTriggeredLeaderAbilityUsageLogicProvider::SubscribeAbilityTriggers() {
    // Without the base call the logic would never hear AbilityReady, so it would never be armed.
    BaseBotLeaderAbilityUsageLogicProvider::SubscribeAbilityTriggers();
    SubscribeFightersSent();
}

void BaseBotSendTriggeredLeaderAbilityUsageLogicProvider::OnFightersSent(Gameplays::Building& source,
                                                                         Gameplays::Building& target, int) {
    if (CanHandleTriggerEvent() && source.Owner() == Owner() && target.Owner() != Owner()) {
        TryUseAbility();
    }
}

}  // namespace brevok::Bots
