// The catalogue of bot behaviours, looked up by id. Owns them for the container's life.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "bots/configs/BotBehaviourConfig.h"

namespace brevok::Bots {

class BotsBehavioursConfig {
public:
    std::vector<std::shared_ptr<BotBehaviourConfig>> _behaviours;

    // The first behaviour with the id; else an error is logged and null returned.
    [[nodiscard]] const BotBehaviourConfig* GetBehaviourConfig(std::string_view behaviourId) const;
    // Without the error log.
    [[nodiscard]] const BotBehaviourConfig* FindBehaviour(std::string_view behaviourId) const;
};

}  // namespace brevok::Bots
