// What every leaderboard row sees besides its own record: the index the list has selected (the
// player's row once the list has found it; -1 before).
#pragma once

namespace brevok::Pvp::Leaderboards::UI {

struct LeaderboardScrollContext {
    int SelectedIndex = -1;
};

}  // namespace brevok::Pvp::Leaderboards::UI
