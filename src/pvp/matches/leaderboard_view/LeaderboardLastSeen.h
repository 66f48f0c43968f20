// The league and place the leaderboard screen showed last: shared by every leaderboard screen
// until the app exits, -1 until the first show loads them from the settings store.
#pragma once

namespace brevok::Pvp::Leaderboards::UI {

struct LeaderboardLastSeen {
    static constexpr const char* LeagueKey = "leaderboard_last_league";
    static constexpr const char* PlaceKey = "leaderboard_last_place";

    int League = -1;
    int Place = -1;

    // Both values are known.
    [[nodiscard]] bool IsKnown() const { return League != -1 && Place != -1; }
};

}  // namespace brevok::Pvp::Leaderboards::UI
