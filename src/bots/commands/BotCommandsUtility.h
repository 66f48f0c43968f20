// Turns a chosen command into the decision a bot executes.
#pragma once

#include "bots/commands/BotCommand.h"
#include "bots/commands/BotDecision.h"

namespace brevok::Bots::Extensions {

class BotCommandsUtility {
public:
    // The three attack kinds give Move, Defence gives Defence; anything else the shared wait.
    [[nodiscard]] static BotDecision ConvertToDecision(const BotCommand& command);
    [[nodiscard]] static BotDecision ConvertToMoveDecision(EBotDecisionType type, const BotCommand& command);
};

}  // namespace brevok::Bots::Extensions
