// The progress arithmetic of the running season: the reached level for some points, the progress
// inside a level, and the endless rewards earned past the last level. With no season the reached
// level is 0 and nothing is reached. Reads the saved state on every call; main thread.
#pragma once

#include "platform/di/Inject.h"
#include "quests/battle_pass/progress/BattlePassProgressSegment.h"

namespace brevok::BattlePass {

class BattlePassStateService;
class BattlePassCurrentSeasonProvider;

class BattlePassProgressProvider {
public:
    using Inject =
        platform::di::Inject<const BattlePassStateService&, const BattlePassCurrentSeasonProvider&>;
    BattlePassProgressProvider(const BattlePassStateService& state,
                               const BattlePassCurrentSeasonProvider& currentSeason)
        : _state(state), _currentSeason(currentSeason) {}
    BattlePassProgressProvider(const BattlePassProgressProvider&) = delete;
    BattlePassProgressProvider& operator=(const BattlePassProgressProvider&) = delete;

    [[nodiscard]] int GetPoints() const;
    [[nodiscard]] int GetMaxLevel() const;
    // The number of levels whose threshold is at most points; 0 without a season.
    [[nodiscard]] int CalculateReachedLevel(int points) const;
    [[nodiscard]] int GetReachedLevel() const;
    [[nodiscard]] bool IsLevelReached(int level) const;
    [[nodiscard]] bool IsMaxLevelReached() const;
    // points minus the last level's threshold.
    [[nodiscard]] int CalculatePointsAfterMaxLevel(int points) const;
    [[nodiscard]] int GetEndlessRewardRequiredPoints() const;
    // availablePoints div requiredPoints (0 for requiredPoints 0) minus the endless rewards taken.
    [[nodiscard]] int CalculateClaimableEndlessRewardsCount(int availablePoints, int requiredPoints) const;
    // 0 unless the last level is reached.
    [[nodiscard]] int GetClaimableEndlessRewardsCount() const;
    // Inside the reached level below the last, else the endless segment.
    [[nodiscard]] BattlePassProgressSegment GetProgressSegment(int points) const;
    [[nodiscard]] BattlePassProgressSegment GetCurrentProgressSegment() const;
    [[nodiscard]] BattlePassProgressSegment GetLevelProgressSegment(int reachedLevel, int points) const;
    // Full while an endless reward waits to be taken, else the points past the last one taken.
    [[nodiscard]] BattlePassProgressSegment GetEndlessProgressSegment(int points) const;

private:
    const BattlePassStateService& _state;
    const BattlePassCurrentSeasonProvider& _currentSeason;
};

}  // namespace brevok::BattlePass
