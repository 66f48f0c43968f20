// Turns the running season's level table into the screen's level rows: for every level the free and
// the premium reward with its state (the rewards provider's rule) and its displayable record. A reward the
// economy cannot turn into a displayable record fails the build with the entity factory's error.
#pragma once

#include <vector>

#include "platform/di/Inject.h"
#include "quests/battle_pass/screen/BattlePassScreenSnapshot.h"

namespace project::Rewards {
class BaseRewardData;
}

namespace brevok::BattlePass {

class BattlePassCurrentSeasonProvider;
class BattlePassRewardEntityFactory;
class BattlePassProgressProvider;
class BattlePassStateService;

class BattlePassLevelsFactory final {
public:
    using Inject = platform::di::Inject<BattlePassStateService&, BattlePassProgressProvider&,
                                        BattlePassCurrentSeasonProvider&, BattlePassRewardEntityFactory&>;
    BattlePassLevelsFactory(BattlePassStateService& state, BattlePassProgressProvider& progress,
                            BattlePassCurrentSeasonProvider& season, BattlePassRewardEntityFactory& entities);
    BattlePassLevelsFactory(const BattlePassLevelsFactory&) = delete;
    BattlePassLevelsFactory& operator=(const BattlePassLevelsFactory&) = delete;

    // Levels 1 to maxLevel of the running season (the caller checks that a season exists).
    [[nodiscard]] std::vector<BattlePassLevelData> Create(int maxLevel) const;

private:
    // What every level's reward state depends on, read once per build.
    struct Inputs {
        int ReachedLevel = 0;
        bool IsPremiumActivated = false;
        const std::vector<int>& ClaimedFree;
        const std::vector<int>& ClaimedPremium;
        [[nodiscard]] EBattlePassRewardState StateOf(int level, EBattlePassTrack track) const;
    };
    [[nodiscard]] BattlePassRewardData CreateRewardData(const Inputs& inputs, int level,
                                                        EBattlePassTrack track,
                                                        const project::Rewards::BaseRewardData& reward) const;

    BattlePassStateService& _stateService;
    BattlePassProgressProvider& _progressProvider;
    BattlePassCurrentSeasonProvider& _currentSeasonProvider;
    BattlePassRewardEntityFactory& _rewardEntityFactory;
};

}  // namespace brevok::BattlePass
