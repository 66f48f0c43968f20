// The player's steps made since the leaderboard was last shown in this stage attempt
// ("region_rush_last_leaderboard_opened_level", "region_rush_last_leaderboard_opened_stage_id").
#pragma once

#include <climits>

#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::RegionRush {

class RegionRushUniqueIdSystem;
class RegionRushPlayerWinStreakSystem;

class RegionRushLeaderboardController final {
public:
    static constexpr const char* LevelKey = "region_rush_last_leaderboard_opened_level";
    static constexpr const char* StageKey = "region_rush_last_leaderboard_opened_stage_id";

    using Inject = platform::di::Inject<platform::ISettingsStore&, const RegionRushUniqueIdSystem&,
                                        const RegionRushPlayerWinStreakSystem&>;
    RegionRushLeaderboardController(platform::ISettingsStore& store, const RegionRushUniqueIdSystem& ids,
                                    const RegionRushPlayerWinStreakSystem& winStreak);

    // Win streak minus the level last shown; a new stage attempt first resets that level to 0.
    [[nodiscard]] int GetUntrackedLevelsAmount();
    void MarkLeaderboardAsShown();

private:
    platform::ISettingsStore& _store;
    const RegionRushUniqueIdSystem& _ids;
    const RegionRushPlayerWinStreakSystem& _winStreak;
    int _lastOpenedLevel = 0;
    int _lastOpenedStage = INT_MIN;
};

}  // namespace brevok::RegionRush
