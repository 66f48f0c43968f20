// The bot makes its buildings invincible when an attacked building of its own holds no more than
// the fighters sent towards its buildings since it became ready. Every send towards one of its
// buildings counts, its own reinforcing sends too; a send that comes while the logic cannot act
// clears the sum. Main thread only.
#pragma once

#include "bots/abilities/BaseBotLeaderAbilityUsageLogicProvider.h"
#include "platform/di/Inject.h"

namespace brevok::Bots {

class BotInvincibilityLeaderAbilityUsageLogicProvider final : public BaseBotLeaderAbilityUsageLogicProvider {
public:
    using Inject = platform::di::Inject<IBotLeaderAbilityService&, IBotAbilityCooldownTimer&, BotsRandom&,
                                        Gameplays::BuildingsEventsBus&>;
    BotInvincibilityLeaderAbilityUsageLogicProvider(IBotLeaderAbilityService& leaderAbilityService,
                                                    IBotAbilityCooldownTimer& abilityCooldownTimer,
                                                    BotsRandom& botsRandom,
                                                    Gameplays::BuildingsEventsBus& bus)
        : BaseBotLeaderAbilityUsageLogicProvider(leaderAbilityService, abilityCooldownTimer, botsRandom,
                                                 &bus) {}

    [[nodiscard]] app::ESkillType SkillType() const override { return app::ESkillType::LeaderInvincibility; }
    // Fighters sent towards the bot's buildings while it could act.
    [[nodiscard]] int IncomingFightersSum() const { return _incomingFightersSum; }

protected:
    void ResetState() override { _incomingFightersSum = 0; }
    bool InvokeAbility(app::PlayerType owner) override;
    void SubscribeAbilityTriggers() override;
    void OnFightersSent(Gameplays::Building& source, Gameplays::Building& target, int amount) override;
    void OnBuildingAttacked(Gameplays::Building& target, Gameplays::Fighter& fighter) override;

private:
    int _incomingFightersSum = 0;
};

}  // namespace brevok::Bots
