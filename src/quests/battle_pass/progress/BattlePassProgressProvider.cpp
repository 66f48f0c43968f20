/*
 * Derives levels and progress from the saved points and the season's thresholds, keeping no result
 * of its own. Points below the last level are measured between two neighbouring thresholds; from
 * the last level on, they are measured against the endless reward's price and the count already
 * claimed.
 */
#include "quests/battle_pass/progress/BattlePassProgressProvider.h"

#include "quests/battle_pass/progress/BattlePassStateService.h"
#include "quests/battle_pass/season/BattlePassCurrentSeasonProvider.h"

namespace brevok::BattlePass {

int BattlePassProgressProvider::GetPoints() const {
    return _state.Points();
}

int BattlePassProgressProvider::GetMaxLevel() const {
    return _currentSeason.GetProgression().MaxLevel();
}

int BattlePassProgressProvider::CalculateReachedLevel(int points) const {
    if (!_currentSeason.HasSeason()) {
        return 0;
    }
    int reached = 0;
    // Stops at the first threshold above points, so the levels must be in ascending order. With
    // thresholds 0, 100 and 250, 120 points reach level 2.
    for (const BattlePassLevelDefinition& level : _currentSeason.GetProgression().Levels()) {
        if (level.RequiredPoints() > points) {
            break;
        }
        ++reached;
    }
    return reached;
}

int BattlePassProgressProvider::GetReachedLevel() const {
    return CalculateReachedLevel(_state.Points());
}

bool BattlePassProgressProvider::IsLevelReached(int level) const {
    // Levels count from 1; the range check keeps GetLevel from being asked for a level outside the
    // progression.
    if (!_currentSeason.HasSeason() || level < 1 || level > GetMaxLevel()) {
        return false;
    }
    return _state.Points() >= _currentSeason.GetLevel(level).RequiredPoints();
}

bool BattlePassProgressProvider::IsMaxLevelReached() const {
    return _currentSeason.HasSeason() && GetReachedLevel() >= GetMaxLevel();
}

// Negative while the last level is not reached, and the progression must have at least one level
// for back().
int BattlePassProgressProvider::CalculatePointsAfterMaxLevel(int points) const {
    return points - _currentSeason.GetProgression().Levels().back().RequiredPoints();
}

int BattlePassProgressProvider::GetEndlessRewardRequiredPoints() const {
    return _currentSeason.GetEndlessReward().RequiredPoints();
}

int BattlePassProgressProvider::CalculateClaimableEndlessRewardsCount(int availablePoints,
                                                                      int requiredPoints) const {
    // Integer division drops the unfinished part: 250 points at 100 each earn 2, and with 1
    // claimed 1 is left.
    const int earned = requiredPoints == 0 ? 0 : availablePoints / requiredPoints;
    return earned - _state.ClaimedEndlessRewardsCount();
}

int BattlePassProgressProvider::GetClaimableEndlessRewardsCount() const {
    if (!IsMaxLevelReached()) {
        return 0;
    }
    return CalculateClaimableEndlessRewardsCount(CalculatePointsAfterMaxLevel(_state.Points()),
                                                 GetEndlessRewardRequiredPoints());
}

BattlePassProgressSegment BattlePassProgressProvider::GetProgressSegment(int points) const {
    const int reached = CalculateReachedLevel(points);
    // The last level has no next threshold to measure against, so it goes to the endless segment.
    if (reached >= GetMaxLevel()) {
        return GetEndlessProgressSegment(points);
    }
    return GetLevelProgressSegment(reached, points);
}

BattlePassProgressSegment BattlePassProgressProvider::GetCurrentProgressSegment() const {
    return GetProgressSegment(_state.Points());
}

BattlePassProgressSegment BattlePassProgressProvider::GetLevelProgressSegment(int reachedLevel,
                                                                              int points) const {
    // With thresholds 100 and 250, 120 points give {20, 150}.
    const int base = _currentSeason.GetLevel(reachedLevel).RequiredPoints();
    const int next = _currentSeason.GetLevel(reachedLevel + 1).RequiredPoints();
    return {points - base, next - base};
}

BattlePassProgressSegment BattlePassProgressProvider::GetEndlessProgressSegment(int points) const {
    const int after = CalculatePointsAfterMaxLevel(points);
    const int required = GetEndlessRewardRequiredPoints();
    const int claimed = _state.ClaimedEndlessRewardsCount();
    const int earned = required == 0 ? 0 : after / required;
    // At 100 per reward and 250 points past the last level, 1 claimed shows the full {100, 100},
    // while 2 claimed shows {50, 100}.
    if (earned - claimed >= 1) {
        return {required, required};
    }
    return {after - required * claimed, required};
}

}  // namespace brevok::BattlePass
