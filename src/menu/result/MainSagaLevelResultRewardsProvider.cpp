/*
 * Works out the campaign's rewards from the current absolute level number. A win follows the
 * stage's reward id to its configured collection and parses it, while a loss wraps one computed
 * soft amount as a currency reward. Each call builds its list anew.
 */
#include "menu/result/MainSagaLevelResultRewardsProvider.h"

#include "battle/levels/LevelStageConfig.h"
#include "battle/levels/LevelSystem.h"
#include "battle/levels/LevelsStagesRewardsConfig.h"
#include "battle/meta/MetaConfig.h"
#include "battle/meta/SoftByLevelRewardCalculator.h"
#include "battle/progress/GameplayDataController.h"
#include "menu/seams/MenuEconomySeams.h"

namespace brevok::Menu {

std::vector<project::Rewards::RewardEntityData> MainSagaLevelResultRewardsProvider::GetWinRewards() {
    const int levelNumber = _gameplayDataController.AbsoluteLevelNum();
    const Gameplays::LevelStageConfig stage = _levelSystem.GetLevelStageConfig(levelNumber);
    // The stage carries just an id; the rewards themselves sit in the config entry under it.
    const Gameplays::LevelStageRewardsData data =
        _levelsStagesRewardsConfig.GetDataById(stage.WinRewardsId());
    return _rewardsEntitiesProvider.ParseRewards(data.RewardsCollectionData().Rewards(), levelNumber);
}

std::vector<project::Rewards::RewardEntityData> MainSagaLevelResultRewardsProvider::GetLoseRewards() {
    project::Rewards::RewardEntityData reward;
    // A refused parse gives an empty list, which the lose controller turns into an amount of 0.
    if (!_rewardsEntitiesProvider.TryParseCurrencyReward(
            SoftCurrencyId, GetRewardForLose(_gameplayDataController.AbsoluteLevelNum()), reward)) {
        return {};
    }
    return {reward};
}

int MainSagaLevelResultRewardsProvider::GetRewardForLose(int levelNumber) const {
    return _softByLevelRewardCalculator.GetSoftRewardWithFactor(
        levelNumber, _metaConfig.GetLevelLoseRewardMultiplier(levelNumber));
}

}  // namespace brevok::Menu
