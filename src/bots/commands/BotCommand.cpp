#include "bots/commands/BotCommand.h"

#include <string>

namespace brevok::Bots {

const BotCommand BotCommand::WAIT{
    ECommandType::Wait, std::make_shared<const std::vector<int>>(), 0, -1, false, 1.0f};

std::string_view ToString(ECommandType type) {
    switch (type) {
        case ECommandType::None:
            return "None";
        case ECommandType::Wait:
            return "Wait";
        case ECommandType::Attack_Neutral:
            return "Attack_Neutral";
        case ECommandType::Attack_Player:
            return "Attack_Player";
        case ECommandType::Attack_EnemyBot:
            return "Attack_EnemyBot";
        case ECommandType::Defence:
            return "Defence";
        case ECommandType::Attack:
            return "Attack";
        case ECommandType::All:
            return "All";
    }
    return "Combination";
}

}  // namespace brevok::Bots
