/*
 * Ranks the player and the rivals by comparing levels. The static methods work on the rivals and
 * levels handed to them, while the member overloads feed them the container's rivals and, for a
 * rival's lead, the current win streak.
 */
#include "pvp/region_rush/rivals/RegionRushLeaderboardPositionsService.h"

#include "pvp/region_rush/rivals/RegionRushBotDataContainer.h"
#include "pvp/region_rush/stages/RegionRushPlayerWinStreakSystem.h"

namespace brevok::RegionRush {

// With rivals at levels 5, 3 and 3 and the player at 3, only the 5 counts and the place is 2.
int RegionRushLeaderboardPositionsService::GetPlayerPositionInLeaderboard(Bots bots, int playerLevel) {
    int place = 1;
    for (const auto& bot : bots) {
        if (bot->Level() > playerLevel) {
            ++place;
        }
    }
    return place;
}

bool RegionRushLeaderboardPositionsService::IsFirstPositionInLeaderboardForPlayer(Bots bots, int level) {
    for (const auto& bot : bots) {
        if (bot->Level() > level) {
            return false;
        }
    }
    return true;
}

// The bot must be an element of bots, since the last step compares addresses, not ids.
bool RegionRushLeaderboardPositionsService::IsFirstPositionInLeaderboardForBots(
    Bots bots, const RegionRushLeaderboardDataWrapper& bot, int playerLevel) {
    // A tie in level goes to the player, whatever progress the rival has made towards its next
    // step.
    if (bot.Level() <= playerLevel) {
        return false;
    }
    // The leader by level + progress; a tie keeps the lower slot, as a stable sort would.
    const RegionRushLeaderboardDataWrapper* leader = nullptr;
    for (const auto& other : bots) {
        // Level 3 with progress 0.5 gives 3.5 and beats level 3 with 0.2. The strict comparison
        // keeps the earlier rival when the sums are equal.
        if (leader == nullptr || other->Level() + other->Progress() > leader->Level() + leader->Progress()) {
            leader = other.get();
        }
    }
    return leader == &bot;
}

bool RegionRushLeaderboardPositionsService::IsFirstPositionInLeaderboardForPlayer(int level) const {
    return IsFirstPositionInLeaderboardForPlayer(_bots.BotsData(), level);
}

bool RegionRushLeaderboardPositionsService::IsFirstPositionInLeaderboardForBots(
    const RegionRushLeaderboardDataWrapper& bot) const {
    return IsFirstPositionInLeaderboardForBots(_bots.BotsData(), bot, _winStreak.WinStreakCount());
}

}  // namespace brevok::RegionRush
