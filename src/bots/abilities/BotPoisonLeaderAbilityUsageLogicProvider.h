// The bot poisons as soon as it is ready. Main thread only.
#pragma once

#include "bots/abilities/BaseBotLeaderAbilityUsageLogicProvider.h"
#include "platform/di/Inject.h"

namespace brevok::Bots {

// Reacts to readiness alone: the base's OnAbilityReady reads the mode given here and calls
// TryUseAbility, with no battle event involved. No bus is handed to the base, so its pointer stays
// null and the bus subscription helpers, which assert on it, must not be called from here.
class BotPoisonLeaderAbilityUsageLogicProvider final : public BaseBotLeaderAbilityUsageLogicProvider {
public:
    using Inject = platform::di::Inject<IBotLeaderAbilityService&, IBotAbilityCooldownTimer&, BotsRandom&>;
    BotPoisonLeaderAbilityUsageLogicProvider(IBotLeaderAbilityService& leaderAbilityService,
                                             IBotAbilityCooldownTimer& abilityCooldownTimer,
                                             BotsRandom& botsRandom)
        : BaseBotLeaderAbilityUsageLogicProvider(leaderAbilityService, abilityCooldownTimer, botsRandom) {}

    [[nodiscard]] app::ESkillType SkillType() const override { return app::ESkillType::LeaderPoison; }
    [[nodiscard]] EAbilityUsageTriggerMode AbilityUsageTriggerMode() const override {
        return EAbilityUsageTriggerMode::IMMEDIATE_ON_READY;
    }
};

}  // namespace brevok::Bots
