// The bot sabotages as it next attacks. Main thread only.
#pragma once

#include "bots/abilities/BaseBotSendTriggeredLeaderAbilityUsageLogicProvider.h"
#include "platform/di/Inject.h"

namespace brevok::Bots {

// Supplies just the skill, while the send-triggered parent decides when to ask. The trigger mode
// stays at the base's EVENT_AFTER_READY; with the immediate mode CanHandleTriggerEvent would be
// false and sends would be ignored. The skill is also what the base compares to recognise a
// request that disarms this logic.
class BotSabotageLeaderAbilityUsageLogicProvider final
    : public BaseBotSendTriggeredLeaderAbilityUsageLogicProvider {
public:
    using Inject = platform::di::Inject<IBotLeaderAbilityService&, IBotAbilityCooldownTimer&, BotsRandom&,
                                        Gameplays::BuildingsEventsBus&>;
    BotSabotageLeaderAbilityUsageLogicProvider(IBotLeaderAbilityService& leaderAbilityService,
                                               IBotAbilityCooldownTimer& abilityCooldownTimer,
                                               BotsRandom& botsRandom, Gameplays::BuildingsEventsBus& bus)
        : BaseBotSendTriggeredLeaderAbilityUsageLogicProvider(leaderAbilityService, abilityCooldownTimer,
                                                              botsRandom, bus) {}

    [[nodiscard]] app::ESkillType SkillType() const override { return app::ESkillType::LeaderSabotage; }
};

}  // namespace brevok::Bots
