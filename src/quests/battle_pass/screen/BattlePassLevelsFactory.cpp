#include "quests/battle_pass/screen/BattlePassLevelsFactory.h"

#include <algorithm>

#include "quests/battle_pass/claims/BattlePassRewardEntityFactory.h"
#include "quests/battle_pass/claims/BattlePassRewardsProvider.h"
#include "quests/battle_pass/season/BattlePassCurrentSeasonProvider.h"

namespace brevok::BattlePass {

BattlePassLevelsFactory::BattlePassLevelsFactory(BattlePassRewardsProvider& rewards,
                                                 BattlePassCurrentSeasonProvider& season,
                                                 BattlePassRewardEntityFactory& entities)
    : _rewardsProvider(rewards), _currentSeasonProvider(season), _rewardEntityFactory(entities) {}

std::vector<BattlePassLevelData> BattlePassLevelsFactory::Create(int maxLevel) const {
    std::vector<BattlePassLevelData> levels;
    levels.reserve(static_cast<std::size_t>(std::max(maxLevel, 0)));
    for (int level = 1; level <= maxLevel; ++level) {
        levels.push_back(BattlePassLevelData{level, CreateRewardData(level, EBattlePassTrack::Free),
                                             CreateRewardData(level, EBattlePassTrack::Premium)});
    }
    return levels;
}

BattlePassRewardData BattlePassLevelsFactory::CreateRewardData(int level, EBattlePassTrack track) const {
    return BattlePassRewardData{level, track, _rewardsProvider.GetRewardState(level, track),
                                _rewardEntityFactory.Create(*_currentSeasonProvider.GetLevelReward(level, track))};
}

}  // namespace brevok::BattlePass
