// Builds a debut's send command: the strongest own buildings as sources, and the target of the
// step's rules.
#pragma once

#include <span>

#include "app/types/PlayerType.h"
#include "bots/commands/BotCommand.h"

namespace brevok::Gameplays {
class Building;
}

namespace brevok::Bots {

class DebutSendCommandBuilder {
public:
    using Buildings = std::span<Gameplays::Building* const>;

    // The second-strongest own building when asked; else the nearest target of the rank unless the
    // main enemy is asked; the main enemy building when that gives none.
    [[nodiscard]] static int ResolveTargetIndex(Buildings buildings, app::PlayerType owner,
                                                int primarySourceIndex, int nearestTargetRank,
                                                bool useMainEnemyAsTarget,
                                                bool useSecondStrongestOwnedAsTarget, bool includeNeutral,
                                                bool includePlayer, bool includeEnemyBots);
    // False when too few sources or no target; the command's sources are the kept buffer entries.
    static bool TryCreateSendCommand(Buildings buildings, app::PlayerType owner, std::span<int> sourceBuffer,
                                     int sourceCount, int nearestTargetRank, bool useMainEnemyAsTarget,
                                     bool useSecondStrongestOwnedAsTarget, bool includeNeutral,
                                     bool includePlayer, bool includeEnemyBots, BotCommand& command);
    // The attack kind by the target's owner.
    [[nodiscard]] static ECommandType TypeForTarget(app::PlayerType targetOwner);
};

}  // namespace brevok::Bots
