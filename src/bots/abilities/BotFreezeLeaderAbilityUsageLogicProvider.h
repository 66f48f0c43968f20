// The bot freezes the battle when one of its buildings is attacked by another owner's fighter; its
// own fighters reaching its own building do not count. Main thread only.
#pragma once

#include "bots/abilities/BaseBotLeaderAbilityUsageLogicProvider.h"
#include "platform/di/Inject.h"

namespace brevok::Bots {

class BotFreezeLeaderAbilityUsageLogicProvider final : public BaseBotLeaderAbilityUsageLogicProvider {
public:
    using Inject = platform::di::Inject<IBotLeaderAbilityService&, IBotAbilityCooldownTimer&, BotsRandom&,
                                        Gameplays::BuildingsEventsBus&>;
    BotFreezeLeaderAbilityUsageLogicProvider(IBotLeaderAbilityService& leaderAbilityService,
                                             IBotAbilityCooldownTimer& abilityCooldownTimer,
                                             BotsRandom& botsRandom, Gameplays::BuildingsEventsBus& bus)
        : BaseBotLeaderAbilityUsageLogicProvider(leaderAbilityService, abilityCooldownTimer, botsRandom,
                                                 &bus) {}

    [[nodiscard]] app::ESkillType SkillType() const override { return app::ESkillType::LeaderFreeze; }

protected:
    void SubscribeAbilityTriggers() override;
    void OnBuildingAttacked(Gameplays::Building& target, Gameplays::Fighter& fighter) override;
};

}  // namespace brevok::Bots
