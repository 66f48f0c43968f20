// Makes a bot's leader-ability logic: the one for the ability its leader carries, or none when the
// leader has none or the game runs without abilities (no service or no cooldown timer bound, as in
// the benches). The bots' skins must be chosen first, since the leader decides the ability.
#pragma once

#include <memory>

#include "app/types/PlayerType.h"
#include "bots/setup/IBotLeaderAbilityUsageLogic.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class BuildingsEventsBus;
}

namespace brevok::Bots {

class BaseBotPreset;
class BotsRandom;
class IBotAbilityCooldownTimer;
class IBotLeaderAbilityService;

class BotsLeaderAbilitiesFactory final : public IBotsLeaderAbilitiesFactory {
public:
    using Interfaces = platform::di::Interfaces<IBotsLeaderAbilitiesFactory>;
    using Inject = platform::di::Inject<IBotLeaderAbilityService*, IBotAbilityCooldownTimer*, BotsRandom&,
                                        Gameplays::BuildingsEventsBus&>;
    BotsLeaderAbilitiesFactory(IBotLeaderAbilityService* leaderAbilityService,
                               IBotAbilityCooldownTimer* abilityCooldownTimer, BotsRandom& botsRandom,
                               Gameplays::BuildingsEventsBus& bus);
    BotsLeaderAbilitiesFactory(const BotsLeaderAbilitiesFactory&) = delete;
    BotsLeaderAbilitiesFactory& operator=(const BotsLeaderAbilitiesFactory&) = delete;

    // Throws std::out_of_range naming "preset" for a preset of no known logic version (V5, V4, V3),
    // and naming "skillType" for a leader ability no bot logic handles.
    [[nodiscard]] std::unique_ptr<IBotLeaderAbilityUsageLogicProvider> CreateBotAbilityUseLogic(
        const BaseBotPreset& preset, app::PlayerType owner) override;

private:
    [[nodiscard]] std::unique_ptr<IBotLeaderAbilityUsageLogicProvider> CreateAbilityUsageLogicProvider(
        app::PlayerType owner);

    IBotLeaderAbilityService* _leaderAbilityService = nullptr;
    IBotAbilityCooldownTimer* _abilityCooldownTimer = nullptr;
    BotsRandom& _botsRandom;
    Gameplays::BuildingsEventsBus& _bus;
};

}  // namespace brevok::Bots
