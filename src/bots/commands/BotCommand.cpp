/*
 * Defines the shared wait command, the copy that frees a command from a shared id list, and the
 * names of the command types.
 */
#include "bots/commands/BotCommand.h"

#include <string>

namespace brevok::Bots {

// Holds an empty list instead of null, so commands without sources can share it.
const BotCommand BotCommand::WAIT{
    ECommandType::Wait, std::make_shared<const std::vector<int>>(), 0, -1, false, 1.0f};

BotCommand BotCommand::Detached() const {
    BotCommand copy = *this;
    // A command that already spans its whole list keeps sharing it. Otherwise a run of 3 ids at
    // offset 6 becomes a list of 3 at offset 0.
    if (Sources && (SourcesOffset != 0 || static_cast<int>(Sources->size()) != SourcesCount)) {
        const std::span<const int> ids = SourceIds();
        copy.Sources = std::make_shared<const std::vector<int>>(ids.begin(), ids.end());
        copy.SourcesOffset = 0;
    }
    return copy;
}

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
    // Reached by values without a case above, such as several flags joined.
    return "Combination";
}

}  // namespace brevok::Bots
