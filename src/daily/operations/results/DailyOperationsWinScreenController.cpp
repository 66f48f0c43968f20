#include "daily/operations/results/DailyOperationsWinScreenController.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

#include <fmt/format.h>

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

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// One entry per reward; reward ids are unique within a set.
Gameplays::Analytics::RewardsMap ToMap(const std::vector<RewardEntityData>& rewards) {
    Gameplays::Analytics::RewardsMap map;
    for (const RewardEntityData& reward : rewards) {
        map.emplace_back(reward.RewardId, reward.RewardAmount);
    }
    return map;
}

std::string NotFound(ERewardType type, std::string_view id) {
    return "Reward not found for type " + project::Rewards::RewardTypeExtensions::MemberName(type) +
           " and id " + std::string(id);
}

}  // namespace

void DailyOperationsWinScreenController::Initialize() {
    _rewards = _levelResultRewardsProvider.GetWinRewards();
}

Menu::WinScreenRewardsData DailyOperationsWinScreenController::GetRewardsData(int levelNumber) const {
    const DailyOperationsBattleSetupData& setup = _dailyOperationsBattleContext.CurrentSetupRef();
    Menu::WinScreenRewardsData data;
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
    _currentRewardsData =
        GetRewardsData(_dailyOperationsBattleContext.CurrentSetupRef().GeneratedFromAbsoluteLevelNum);
    _useMultiplier = false;
    _isLastStageOnLevel = _currentRewardsData.Progress.IsLastStageOnLevel;
    _rewardsCollector.CollectRewards(_currentRewardsData.Rewards, daily_operation_win, daily_operation_win, 1,
                                     daily_operation_win_view);
    _gameplayAnalyticsModeRouter.SendLevelFinishEvent(ToMap(_currentRewardsData.Rewards), false);
}

void DailyOperationsWinScreenController::HideStarted() {
    _gameplayAnalyticsModeRouter.SendLevelRewardsEvent(ToMap(_currentRewardsData.Rewards), _useMultiplier);
}

bool DailyOperationsWinScreenController::ShowMultiplyContainer() const {
    const bool hasSoft = std::any_of(_currentRewardsData.Rewards.begin(), _currentRewardsData.Rewards.end(),
                                     [](const RewardEntityData& reward) {
                                         return reward.RewardType == ERewardType::CURRENCY &&
                                                EqualsIgnoreCase(reward.RewardId, Soft);
                                     });
    if (!_adsRewardsService.IsEnabled() || !hasSoft ||
        _currentRewardsData.Multiply.MultiplyAvailabilityLevelNumber <
            _uiRemoteConfigs.ui_level_win_show_multiply_from_level()) {
        return false;
    }
    // An offer whose product cannot be paid is not made.
    int multiplied = 0;
    return Menu::WinScreenRewardsData::MultiplyData::TryMultiply(
        GetLevelReward(ERewardType::CURRENCY, Soft), _currentRewardsData.Multiply.RewardMultiplier,
        multiplied);
}

int DailyOperationsWinScreenController::GetLevelReward(ERewardType rewardType,
                                                       std::string_view currencyId) const {
    for (const RewardEntityData& reward : _currentRewardsData.Rewards) {
        if (reward.RewardType == rewardType && EqualsIgnoreCase(reward.RewardId, currencyId)) {
            return reward.RewardAmount;
        }
    }
    platform::Log::Warning("DailyOperationsWinScreenController", "GetLevelReward",
                           NotFound(rewardType, currencyId));
    return 0;
}

void DailyOperationsWinScreenController::ApplyMultipliedReward(ERewardType rewardType,
                                                               std::string_view currencyId,
                                                               app::ECostType /*costType*/, int /*cost*/) {
    const int base = GetLevelReward(rewardType, currencyId);
    const int multiplier = _currentRewardsData.Multiply.RewardMultiplier;
    int multiplied = 0;
    if (!Menu::WinScreenRewardsData::MultiplyData::TryMultiply(base, multiplier, multiplied)) {
        platform::Log::Error("DailyOperationsWinScreenController", "ApplyMultipliedReward",
                             fmt::format("{} x {} = {} is past what a reward holds; nothing multiplied", base,
                                         multiplier, std::int64_t{base} * multiplier));
        return;
    }
    _useMultiplier = true;
    auto found = std::find_if(_currentRewardsData.Rewards.begin(), _currentRewardsData.Rewards.end(),
                              [&](const RewardEntityData& reward) {
                                  return reward.RewardType == rewardType &&
                                         EqualsIgnoreCase(reward.RewardId, currencyId);
                              });
    if (found != _currentRewardsData.Rewards.end()) {
        *found = RewardEntityData{rewardType, found->RewardId, multiplied, nullptr};
    } else {
        platform::Log::Warning("DailyOperationsWinScreenController", "ModifyLevelReward",
                               NotFound(rewardType, currencyId));
    }
    // The whole multiplied amount comes on top of the base paid on show.
    RewardEntityData reward;
    if (_rewardsCollector.TryParseCurrencyReward(currencyId, multiplied, reward)) {
        _rewardsCollector.CollectReward(reward, daily_operation_win_multiply, daily_operation_win_multiply, 1,
                                        daily_operation_win_view);
    }
}

}  // namespace brevok::App::DailyOperations::Gameplay
