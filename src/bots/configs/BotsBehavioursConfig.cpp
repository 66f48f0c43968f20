/*
 * Searches the behaviour list by exact id, once silently and once with an error log. BotsContent
 * uses the silent search to check group items, because it reports unknown ids itself.
 */
#include "bots/configs/BotsBehavioursConfig.h"

#include <string>

#include "platform/core/Log.h"

namespace brevok::Bots {

const BotBehaviourConfig* BotsBehavioursConfig::FindBehaviour(std::string_view behaviourId) const {
    for (const auto& behaviour : _behaviours) {
        if (behaviour->Id == behaviourId) {
            // The list keeps ownership, so the pointer lasts as long as its entry.
            return behaviour.get();
        }
    }
    return nullptr;
}

const BotBehaviourConfig* BotsBehavioursConfig::GetBehaviourConfig(std::string_view behaviourId) const {
    const BotBehaviourConfig* behaviour = FindBehaviour(behaviourId);
    if (behaviour == nullptr) {
        platform::Log::Error("BotsBehavioursConfig", "GetBehavioursContainer",
                             "behaviour with id '" + std::string(behaviourId) + "' not found");
    }
    return behaviour;
}

}  // namespace brevok::Bots
