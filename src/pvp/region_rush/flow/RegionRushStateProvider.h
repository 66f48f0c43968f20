// The race's flags and the player's win, over the state system and the win streak.
#pragma once

#include "platform/di/Inject.h"

namespace brevok::RegionRush {

class RegionRushPlayerWinStreakSystem;
class RegionRushStateSystem;

class RegionRushStateProvider final {
public:
    using Inject = platform::di::Inject<RegionRushPlayerWinStreakSystem&, const RegionRushStateSystem&>;
    RegionRushStateProvider(RegionRushPlayerWinStreakSystem& winStreak, const RegionRushStateSystem& state)
        : _winStreak(winStreak), _state(state) {}

    [[nodiscard]] bool IsSystemActive() const;
    [[nodiscard]] bool IsSystemStarted() const;
    [[nodiscard]] bool IsSystemActiveAndStarted() const { return IsSystemActive() && IsSystemStarted(); }
    // Counts only while active and started.
    void IncreaseWinCount();

private:
    RegionRushPlayerWinStreakSystem& _winStreak;
    const RegionRushStateSystem& _state;
};

}  // namespace brevok::RegionRush
