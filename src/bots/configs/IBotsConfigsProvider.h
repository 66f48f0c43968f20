// One source of bot configs for a game mode: n behaviours and n presets, one per bot slot in
// bot-owner order (Second, Third, ...). An entry may be empty (null).
#pragma once

#include <vector>

#include "battle/modes/EGameMode.h"

namespace brevok::Bots {

class BaseBotPreset;
class BotBehaviourConfig;

class IBotsConfigsProvider {
public:
    virtual ~IBotsConfigsProvider() = default;
    [[nodiscard]] virtual bool IsActive() const = 0;
    [[nodiscard]] virtual Gameplays::EGameMode ProviderKey() const = 0;
    [[nodiscard]] virtual std::vector<const BotBehaviourConfig*> GetBotsBehaviours(int maxCount) = 0;
    [[nodiscard]] virtual std::vector<const BaseBotPreset*> GetBotsPresets(int maxCount) = 0;
};

// The base of the providers that are plain classes (PvP, the developer override).
class BaseBotsConfigsProvider : public IBotsConfigsProvider {};

}  // namespace brevok::Bots
