// Places in the race. The player's place is 1 + the rivals with a higher level (a rival level with
// the player ranks below). The player is first with no rivals or a level at least the top rival's.
// A rival is first when its level is above the player's and it leads by level + progress, ties
// going to the lower slot.
#pragma once

#include <memory>
#include <span>

#include "platform/di/Inject.h"

namespace brevok::RegionRush {

class RegionRushLeaderboardDataWrapper;
class RegionRushBotDataContainer;
class RegionRushPlayerWinStreakSystem;

class RegionRushLeaderboardPositionsService final {
public:
    using Bots = std::span<const std::unique_ptr<RegionRushLeaderboardDataWrapper>>;
    using Inject =
        platform::di::Inject<const RegionRushBotDataContainer&, const RegionRushPlayerWinStreakSystem&>;
    RegionRushLeaderboardPositionsService(const RegionRushBotDataContainer& bots,
                                          const RegionRushPlayerWinStreakSystem& winStreak)
        : _bots(bots), _winStreak(winStreak) {}

    [[nodiscard]] static int GetPlayerPositionInLeaderboard(Bots bots, int playerLevel);
    [[nodiscard]] static bool IsFirstPositionInLeaderboardForPlayer(Bots bots, int level);
    [[nodiscard]] static bool IsFirstPositionInLeaderboardForBots(Bots bots,
                                                                  const RegionRushLeaderboardDataWrapper& bot,
                                                                  int playerLevel);
    [[nodiscard]] bool IsFirstPositionInLeaderboardForPlayer(int level) const;
    [[nodiscard]] bool IsFirstPositionInLeaderboardForBots(const RegionRushLeaderboardDataWrapper& bot) const;

private:
    const RegionRushBotDataContainer& _bots;
    const RegionRushPlayerWinStreakSystem& _winStreak;
};

}  // namespace brevok::RegionRush
