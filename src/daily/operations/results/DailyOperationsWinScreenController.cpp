/*
 * Carries one win through its screen. Initialize fetches the rewards, ShowStarted copies them with
 * the mission's progress and multiplier into _currentRewardsData, pays the base and reports the
 * finish, and HideStarted reports the rewards again with the multiply flag. The getters and
 * ApplyMultipliedReward read that same snapshot, so before ShowStarted they see only default data.
 */
#include "daily/operations/results/DailyOperationsWinScreenController.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/analytics/GameplayAnalyticsModeRouter.h"
#include "battle/completion/ILevelResultRewardsProvider.h"
#include "battle/meta/MetaConfig.h"
#include "daily/operations/gameplay/DailyOperationsBattleContext.h"
#include "menu/seams/MenuEconomySeams.h"
#include "menu/shell/UIRemoteConfigs.h"
#include "platform/core/Log.h"

namespace brevok::App::DailyOperations::Gameplay {

namespace {

using project::Rewards::ERewardType;
using project::Rewards::RewardEntityData;

// One entry per reward; reward ids are unique within a set.
Gameplays::Analytics::RewardsMap ToMap(const std::vector<RewardEntityData>& rewards) {
    // Entries are appended in reward order and equal ids are not merged, so a repeated id would
    // give two entries.
    Gameplays::Analytics::RewardsMap map;
    for (const RewardEntityData& reward : rewards) {
        map.emplace_back(reward.RewardId, reward.RewardAmount);
    }
    return map;
}

}  // namespace

void DailyOperationsWinScreenController::Initialize() {
    // GetWinRewards reads the battle context, so the held battle must be set before this runs. The
    // list is kept, and each later snapshot copies it instead of asking again.
    _rewards = _levelResultRewardsProvider.GetWinRewards();
}

Menu::WinScreenRewardsData DailyOperationsWinScreenController::GetRewardsData(int levelNumber) const {
    const DailyOperationsBattleSetupData& setup = _dailyOperationsBattleContext.CurrentSetupRef();
    Menu::WinScreenRewardsData data;
    // The mode has missions in place of level stages: IsLastMission is what ShowStarted later
    // reads as IsLastStageOnLevel.
    data.Progress = {setup.MissionNumber, setup.IsLastMission};
    data.Multiply = {levelNumber, _metaConfig.GetLevelWinRewardMultiplier(levelNumber),
                     daily_operation_win_multiply, daily_operation_win_multiply};
    data.Rewards = _rewards;
    data.ResourceType = daily_operation_win;
    data.ResourceId = daily_operation_win;
    data.ResourceAmount = 1;
    data.Placement = daily_operation_win_view;
    return data;
}

void DailyOperationsWinScreenController::ShowStarted() {
    // The level passed is the one the day was generated from, not the mission number, so missions
    // generated from the same level get the same multiplier.
    _currentRewardsData =
        GetRewardsData(_dailyOperationsBattleContext.CurrentSetupRef().GeneratedFromAbsoluteLevelNum);
    // Cleared on each show, so a multiply from an earlier show cannot reach this show's hide
    // report.
    _useMultiplier = false;
    _isLastStageOnLevel = _currentRewardsData.Progress.IsLastStageOnLevel;
    _rewardsCollector.CollectRewards(_currentRewardsData.Rewards, daily_operation_win, daily_operation_win, 1,
                                     daily_operation_win_view);
    // The flag is false because nothing can have been multiplied yet; HideStarted sends the final
    // value.
    _gameplayAnalyticsModeRouter.SendLevelFinishEvent(ToMap(_currentRewardsData.Rewards), false);
}

void DailyOperationsWinScreenController::HideStarted() {
    _gameplayAnalyticsModeRouter.SendLevelRewardsEvent(ToMap(_currentRewardsData.Rewards), _useMultiplier);
}

bool DailyOperationsWinScreenController::ShowMultiplyContainer() const {
    return _currentRewardsData.OffersSoftMultiply(_adsRewardsService.IsEnabled(),
                                                  _uiRemoteConfigs.ui_level_win_show_multiply_from_level(),
                                                  Soft, "DailyOperationsWinScreenController");
}

int DailyOperationsWinScreenController::GetLevelReward(ERewardType rewardType,
                                                       std::string_view currencyId) const {
    return _currentRewardsData.LevelReward(rewardType, currencyId, "DailyOperationsWinScreenController");
}

void DailyOperationsWinScreenController::ApplyMultipliedReward(ERewardType rewardType,
                                                               std::string_view currencyId,
                                                               app::ECostType /*costType*/, int /*cost*/) {
    int multiplied = 0;
    // On failure nothing is granted and _useMultiplier stays as it was, so the hide report does
    // not claim a multiply.
    if (!_currentRewardsData.TryMultiplyLevelReward(rewardType, currencyId,
                                                    "DailyOperationsWinScreenController", multiplied)) {
        return;
    }
    _useMultiplier = true;
    // The whole multiplied amount comes on top of the base paid on show.
    RewardEntityData reward;
    // With a base of 50 and a multiplier of 3, multiplied is 150 and the player ends with 200. The
    // grant carries the multiply source names, which keeps it apart from the base grant.
    if (_rewardsCollector.TryParseCurrencyReward(currencyId, multiplied, reward)) {
        _rewardsCollector.CollectReward(reward, daily_operation_win_multiply, daily_operation_win_multiply, 1,
                                        daily_operation_win_view);
    }
}

}  // namespace brevok::App::DailyOperations::Gameplay
