// The bot raises its shield as soon as it is ready. Main thread only.
#pragma once

#include "bots/abilities/BaseBotLeaderAbilityUsageLogicProvider.h"
#include "platform/di/Inject.h"

namespace brevok::Bots {

// Needs no event handler, since the immediate mode makes the base ask within OnAbilityReady
// itself. That attempt still passes the skill and cooldown checks, so a shield that the service
// will not grant at that moment is not requested. The bus is left null because nothing here
// subscribes to it.
class BotShieldLeaderAbilityUsageLogicProvider final : public BaseBotLeaderAbilityUsageLogicProvider {
public:
    using Inject = platform::di::Inject<IBotLeaderAbilityService&, IBotAbilityCooldownTimer&, BotsRandom&>;
    BotShieldLeaderAbilityUsageLogicProvider(IBotLeaderAbilityService& leaderAbilityService,
                                             IBotAbilityCooldownTimer& abilityCooldownTimer,
                                             BotsRandom& botsRandom)
        : BaseBotLeaderAbilityUsageLogicProvider(leaderAbilityService, abilityCooldownTimer, botsRandom) {}

    [[nodiscard]] app::ESkillType SkillType() const override { return app::ESkillType::LeaderShield; }
    [[nodiscard]] EAbilityUsageTriggerMode AbilityUsageTriggerMode() const override {
        return EAbilityUsageTriggerMode::IMMEDIATE_ON_READY;
    }
};

}  // namespace brevok::Bots
