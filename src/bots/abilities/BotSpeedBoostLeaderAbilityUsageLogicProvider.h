// The bot speeds its fighters up for its next attack. Main thread only.
#pragma once

#include "bots/abilities/BaseBotSendTriggeredLeaderAbilityUsageLogicProvider.h"
#include "platform/di/Inject.h"

namespace brevok::Bots {

// Binds the speed-up skill to the parent's send trigger. The bus is a required reference here,
// because the parent subscribes to FightersSent whenever SetLevelInfo runs. The request is made
// inside the handler of the send that sets it off, and sends between the bot's own buildings leave
// the logic armed for a later one.
class BotSpeedBoostLeaderAbilityUsageLogicProvider final
    : public BaseBotSendTriggeredLeaderAbilityUsageLogicProvider {
public:
    using Inject = platform::di::Inject<IBotLeaderAbilityService&, IBotAbilityCooldownTimer&, BotsRandom&,
                                        Gameplays::BuildingsEventsBus&>;
    BotSpeedBoostLeaderAbilityUsageLogicProvider(IBotLeaderAbilityService& leaderAbilityService,
                                                 IBotAbilityCooldownTimer& abilityCooldownTimer,
                                                 BotsRandom& botsRandom, Gameplays::BuildingsEventsBus& bus)
        : BaseBotSendTriggeredLeaderAbilityUsageLogicProvider(leaderAbilityService, abilityCooldownTimer,
                                                              botsRandom, bus) {}

    [[nodiscard]] app::ESkillType SkillType() const override { return app::ESkillType::LeaderSpeedup; }
};

}  // namespace brevok::Bots
