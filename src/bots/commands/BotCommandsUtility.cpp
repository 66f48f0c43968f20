/*
 * Turns a command into the value a bot carries out: the command type picks the decision type, and
 * the remaining fields are copied over from the command's Detached() result.
 */
#include "bots/commands/BotCommandsUtility.h"

namespace brevok::Bots {

// Sources points at an empty list instead of being null, in step with a count of 0 and a target of
// -1.
const BotDecision BotDecision::Wait{EBotDecisionType::Wait, std::make_shared<const std::vector<int>>(), 0, -1,
                                    false};

}  // namespace brevok::Bots

namespace brevok::Bots::Extensions {

BotDecision BotCommandsUtility::ConvertToDecision(const BotCommand& command) {
    switch (command.Type) {
        case ECommandType::Attack_Neutral:
        case ECommandType::Attack_Player:
        case ECommandType::Attack_EnemyBot:
            return ConvertToMoveDecision(EBotDecisionType::Move, command);
        case ECommandType::Defence:
            return ConvertToMoveDecision(EBotDecisionType::Defence, command);
        default:
            return BotDecision::Wait;
    }
}

BotDecision BotCommandsUtility::ConvertToMoveDecision(EBotDecisionType type, const BotCommand& command) {
    const BotCommand own = command.Detached();
    return BotDecision{type, own.Sources, own.SourcesCount, own.Target, own.IsPartialMove};
}

}  // namespace brevok::Bots::Extensions
