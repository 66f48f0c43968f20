// An event logic armed for the bot's next attack: it asks for the ability when the bot sends
// fighters from one of its buildings towards a building it does not own (neutral or enemy). The
// speed-up, the berserker and the sabotage use it. Main thread only.
#pragma once

#include "bots/abilities/BaseBotLeaderAbilityUsageLogicProvider.h"

namespace brevok::Bots {

class BaseBotSendTriggeredLeaderAbilityUsageLogicProvider : public BaseBotLeaderAbilityUsageLogicProvider {
protected:
    BaseBotSendTriggeredLeaderAbilityUsageLogicProvider(IBotLeaderAbilityService& leaderAbilityService,
                                                        IBotAbilityCooldownTimer& abilityCooldownTimer,
                                                        BotsRandom& botsRandom,
                                                        Gameplays::BuildingsEventsBus& bus)
        : BaseBotLeaderAbilityUsageLogicProvider(leaderAbilityService, abilityCooldownTimer, botsRandom,
                                                 &bus) {}

    void SubscribeAbilityTriggers() override;
    void OnFightersSent(Gameplays::Building& source, Gameplays::Building& target, int amount) override;
};

}  // namespace brevok::Bots
