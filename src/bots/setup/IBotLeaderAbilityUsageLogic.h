// How a bot uses its leader's ability, and the factory that makes that logic for a bot
// (BotsLeaderAbilitiesFactory). A bot without an ability logic simply never uses an ability.
#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "app/types/PlayerType.h"

namespace brevok::Bots {

class BaseBotPreset;

class IBotLeaderAbilityUsageLogicProvider {
public:
    virtual ~IBotLeaderAbilityUsageLogicProvider() = default;
    // A new level: the owner and the range of the wait before the first use.
    virtual void SetLevelInfo(app::PlayerType owner, glm::vec2 abilityActivationDelay) = 0;
    virtual void Stop() = 0;
};

class IBotsLeaderAbilitiesFactory {
public:
    virtual ~IBotsLeaderAbilitiesFactory() = default;
    // Null when the bot's leader has no ability.
    [[nodiscard]] virtual std::unique_ptr<IBotLeaderAbilityUsageLogicProvider> CreateBotAbilityUseLogic(
        const BaseBotPreset& preset, app::PlayerType owner) = 0;
};

}  // namespace brevok::Bots
