/*
 * Fills the cached flags that the providers' Evaluate methods compare or return; both flags are
 * false until Initialize has run.
 */
#include "quests/game/targets/QuestTargets.h"

#include "battle/progress/GameplayDataController.h"
#include "monetization/ads/rewards/AdsRewardsService.h"

namespace brevok::Quests {

void QuestTargetAdEnabledProvider::Initialize() {
    _isEnabled = _ads.IsEnabled();
    NotifyChanged();
}

void QuestTargetPvpUnlockProvider::Initialize() {
    _isUnlocked = IsUnlocked(_gameplayData.AbsoluteLevelNum());
    _subscriptions.Add(_gameplayData.LevelNumChanged, [this](int level) {
        const bool unlocked = IsUnlocked(level);
        // With activation at level 5, going from 4 to 5 notifies, while going from 5 to 6 does
        // not.
        if (unlocked != _isUnlocked) {
            _isUnlocked = unlocked;
            NotifyChanged();
        }
    });
}

bool QuestTargetPvpUnlockProvider::IsUnlocked(int level) const {
    // The 0 is never used as a threshold: when no activation level is given, the && stops before
    // the comparison.
    int activateFromLevel = 0;
    return _pvp.TryGetActivateFromLevel(activateFromLevel) && level >= activateFromLevel;
}

}  // namespace brevok::Quests
