// Turns the running season's level table into the screen's level rows: for every level the free and
// the premium reward with its state and its displayable record. A reward the economy cannot turn
// into a displayable record fails the build with the entity factory's error.
#pragma once

#include <vector>

#include "platform/di/Inject.h"
#include "quests/battle_pass/screen/BattlePassScreenSnapshot.h"

namespace brevok::BattlePass {

class BattlePassCurrentSeasonProvider;
class BattlePassRewardEntityFactory;
class BattlePassRewardsProvider;

class BattlePassLevelsFactory final {
public:
    using Inject = platform::di::Inject<BattlePassRewardsProvider&, BattlePassCurrentSeasonProvider&,
                                        BattlePassRewardEntityFactory&>;
    BattlePassLevelsFactory(BattlePassRewardsProvider& rewards, BattlePassCurrentSeasonProvider& season,
                            BattlePassRewardEntityFactory& entities);
    BattlePassLevelsFactory(const BattlePassLevelsFactory&) = delete;
    BattlePassLevelsFactory& operator=(const BattlePassLevelsFactory&) = delete;

    // Levels 1 to maxLevel of the running season (the caller checks that a season exists).
    [[nodiscard]] std::vector<BattlePassLevelData> Create(int maxLevel) const;

private:
    [[nodiscard]] BattlePassRewardData CreateRewardData(int level, EBattlePassTrack track) const;

    BattlePassRewardsProvider& _rewardsProvider;
    BattlePassCurrentSeasonProvider& _currentSeasonProvider;
    BattlePassRewardEntityFactory& _rewardEntityFactory;
};

}  // namespace brevok::BattlePass
