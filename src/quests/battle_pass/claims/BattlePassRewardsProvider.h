// The state of each reward of the running season: Claimed once taken, Locked when its level is not
// reached or it is a premium reward without premium, Claimable otherwise. Main thread.
#pragma once

#include "platform/di/Inject.h"
#include "quests/battle_pass/model/BattlePassEnums.h"

namespace brevok::BattlePass {

class BattlePassStateService;
class BattlePassProgressProvider;

class BattlePassRewardsProvider {
public:
    using Inject = platform::di::Inject<const BattlePassStateService&, const BattlePassProgressProvider&>;
    BattlePassRewardsProvider(const BattlePassStateService& state, const BattlePassProgressProvider& progress)
        : _state(state), _progress(progress) {}
    BattlePassRewardsProvider(const BattlePassRewardsProvider&) = delete;
    BattlePassRewardsProvider& operator=(const BattlePassRewardsProvider&) = delete;

    [[nodiscard]] EBattlePassRewardState GetRewardState(int level, EBattlePassTrack track) const;
    [[nodiscard]] bool IsRewardClaimable(int level, EBattlePassTrack track) const;
    [[nodiscard]] bool IsEndlessRewardClaimable() const;
    // Some reward of levels 1 to the reached one is Claimable.
    [[nodiscard]] bool HasClaimableLevelRewards() const;

private:
    const BattlePassStateService& _state;
    const BattlePassProgressProvider& _progress;
};

}  // namespace brevok::BattlePass
