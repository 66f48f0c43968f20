// Makes the decision logic a bot's preset names (V3, V4 or V5) through the container, so the
// logic's dependencies are injected, and sets it up with the bot's behaviour and preset.
#pragma once

#include <memory>

#include "platform/di/Inject.h"

namespace platform::di {
class Container;
}

namespace brevok::Bots {

class BaseBotLogic;
class BaseBotPreset;
class BotBehaviourConfig;

class BotLogicFactory final {
public:
    using Inject = platform::di::Inject<platform::di::Container&>;
    explicit BotLogicFactory(platform::di::Container& container) : _diContainer(container) {}
    BotLogicFactory(const BotLogicFactory&) = delete;
    BotLogicFactory& operator=(const BotLogicFactory&) = delete;

    // Throws std::invalid_argument for a missing preset or one of no known version.
    [[nodiscard]] std::unique_ptr<BaseBotLogic> CreateBotLogic(const BaseBotPreset* preset,
                                                               const BotBehaviourConfig& behaviour);

private:
    platform::di::Container& _diContainer;
};

}  // namespace brevok::Bots
