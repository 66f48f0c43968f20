/*
 * Works out a reward's state on each call from the claimed marks, the reached level and the
 * premium flag, storing nothing itself. The level queries all rest on GetRewardState, while the
 * endless reward depends only on the count from the progress provider.
 */
#include "quests/battle_pass/claims/BattlePassRewardsProvider.h"

#include "quests/battle_pass/progress/BattlePassProgressProvider.h"
#include "quests/battle_pass/progress/BattlePassStateService.h"

namespace brevok::BattlePass {

EBattlePassRewardState BattlePassRewardsProvider::GetRewardState(int level, EBattlePassTrack track) const {
    // Tested first, so a claimed reward stays Claimed whatever the level and premium checks would
    // say.
    if (_state.IsLevelClaimed(level, track)) {
        return EBattlePassRewardState::Claimed;
    }
    // With level 5 reached and no premium, the free reward of level 5 is Claimable and the premium
    // one Locked; activating premium is enough to make the latter Claimable.
    if (!_progress.IsLevelReached(level) ||
        (track == EBattlePassTrack::Premium && !_state.IsPremiumActivated())) {
        return EBattlePassRewardState::Locked;
    }
    return EBattlePassRewardState::Claimable;
}

bool BattlePassRewardsProvider::IsRewardClaimable(int level, EBattlePassTrack track) const {
    return GetRewardState(level, track) == EBattlePassRewardState::Claimable;
}

bool BattlePassRewardsProvider::IsEndlessRewardClaimable() const {
    return _progress.GetClaimableEndlessRewardsCount() > 0;
}

bool BattlePassRewardsProvider::HasClaimableLevelRewards() const {
    const int reached = _progress.GetReachedLevel();
    // Stops at the first hit; a reached level of 0 gives false, and endless rewards do not count.
    for (int level = 1; level <= reached; ++level) {
        if (IsRewardClaimable(level, EBattlePassTrack::Free) ||
            IsRewardClaimable(level, EBattlePassTrack::Premium)) {
            return true;
        }
    }
    return false;
}

}  // namespace brevok::BattlePass
