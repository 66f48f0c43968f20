#include "menu/result/MainSagaWinScreenController.h"

#include <algorithm>
#include <cctype>
#include <string>

#include <fmt/format.h>

#include "battle/analytics/GameplayAnalyticsModeRouter.h"
#include "battle/completion/ILevelResultRewardsProvider.h"
#include "battle/levels/LevelConfig.h"
#include "battle/levels/LevelsFunnelController.h"
#include "battle/meta/MetaConfig.h"
#include "battle/progress/GameplayDataController.h"
#include "menu/seams/MenuEconomySeams.h"
#include "menu/shell/UIRemoteConfigs.h"
#include "platform/core/Log.h"

namespace brevok::Menu {

namespace {

using project::Rewards::ERewardType;
using project::Rewards::RewardEntityData;

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

Gameplays::Analytics::RewardsMap ToMap(const std::vector<RewardEntityData>& rewards) {
    Gameplays::Analytics::RewardsMap map;
    for (const RewardEntityData& reward : rewards) {
        auto same = std::find_if(map.begin(), map.end(),
                                 [&](const auto& entry) { return entry.first == reward.RewardId; });
        if (same != map.end()) {
            same->second = reward.RewardAmount;
        } else {
            map.emplace_back(reward.RewardId, reward.RewardAmount);
        }
    }
    return map;
}

std::string NotFound(ERewardType type, std::string_view id) {
    return "Reward not found for type " + project::Rewards::RewardTypeExtensions::MemberName(type) +
           " and id " + std::string(id);
}

}  // namespace

MainSagaWinScreenController::MainSagaWinScreenController(
    IMenuRewards& rewardsService, UIRemoteConfigs& remoteConfigs, IMenuRewardedAds& ads,
    Gameplays::Analytics::GameplayAnalyticsModeRouter& analytics, Gameplays::LevelsFunnelController& funnel,
    Gameplays::GameplayDataController& data, Gameplays::ILevelResultRewardsProvider& rewards,
    Gameplays::MetaConfig& meta)
    : _rewardsService(rewardsService),
      _uiRemoteConfigs(remoteConfigs),
      _adsRewardsService(ads),
      _gameplayAnalyticsModeRouter(analytics),
      _levelsFunnel(funnel),
      _gameplayDataController(data),
      _levelResultRewardsProvider(rewards),
      _metaConfig(meta) {}

void MainSagaWinScreenController::Initialize() {
    _rewards = _levelResultRewardsProvider.GetWinRewards();
    _hasRewards = true;
}

WinScreenRewardsData MainSagaWinScreenController::GetRewardsData(int levelNumber) {
    bool isLast = false;
    try {
        int location = 0;
        int stage = 0;
        int loop = 0;
        if (const Gameplays::LevelConfig* level =
                _levelsFunnel.GetLevelConfig(levelNumber, location, stage, loop)) {
            isLast = stage == level->GetStagesCount(loop == 0) - 1;
        }
    } catch (const std::exception& error) {
        platform::Log::Warning("MainSagaWinScreenController", "GetRewardsData", error.what());
    }
    WinScreenRewardsData data;
    data.Progress = {levelNumber, isLast};
    data.Multiply = {levelNumber, _metaConfig.GetLevelWinRewardMultiplier(levelNumber), main_win_multiply,
                     main_win_multiply};
    data.Rewards = _rewards;
    data.ResourceType = main_win;
    data.ResourceId = main_win;
    data.ResourceAmount = 1;
    data.Placement = win_view;
    return data;
}

void MainSagaWinScreenController::ShowStarted() {
    _currentRewardsData = GetRewardsData(_gameplayDataController.LastLevelNumber());
    _useMultiplier = false;
    _isLastStageOnLevel = _currentRewardsData.Progress.IsLastStageOnLevel;
    if (_hasRewards) {
        _rewardsService.CollectRewards(_currentRewardsData.Rewards, main_win, main_win, 1, win_view);
    } else {
        platform::Log::Warning("MainSagaWinScreenController", "EarnOnShow",
                               "Can't earn rewards on win screen show, because rewards are null");
    }
    _gameplayAnalyticsModeRouter.SendLevelFinishEvent(ToMap(_currentRewardsData.Rewards), false);
}

void MainSagaWinScreenController::HideStarted() {
    _gameplayAnalyticsModeRouter.SendLevelRewardsEvent(ToMap(_currentRewardsData.Rewards), _useMultiplier);
}

bool MainSagaWinScreenController::ShowMultiplyContainer() const {
    const bool hasSoft = std::any_of(_currentRewardsData.Rewards.begin(), _currentRewardsData.Rewards.end(),
                                     [](const RewardEntityData& reward) {
                                         return reward.RewardType == ERewardType::CURRENCY &&
                                                EqualsIgnoreCase(reward.RewardId, SoftCurrencyId);
                                     });
    if (!_adsRewardsService.IsEnabled() || !hasSoft ||
        _currentRewardsData.Multiply.MultiplyAvailabilityLevelNumber <
            _uiRemoteConfigs.ui_level_win_show_multiply_from_level()) {
        return false;
    }
    // An offer whose product cannot be paid is not made.
    int multiplied = 0;
    return WinScreenRewardsData::MultiplyData::TryMultiply(
        GetLevelReward(ERewardType::CURRENCY, SoftCurrencyId), _currentRewardsData.Multiply.RewardMultiplier,
        multiplied);
}

int MainSagaWinScreenController::GetLevelReward(ERewardType rewardType, std::string_view currencyId) const {
    for (const RewardEntityData& reward : _currentRewardsData.Rewards) {
        if (reward.RewardType == rewardType && EqualsIgnoreCase(reward.RewardId, currencyId)) {
            return reward.RewardAmount;
        }
    }
    platform::Log::Warning("MainSagaWinScreenController", "GetLevelReward", NotFound(rewardType, currencyId));
    return 0;
}

void MainSagaWinScreenController::ApplyMultipliedReward(ERewardType rewardType, std::string_view currencyId,
                                                        app::ECostType /*costType*/, int /*cost*/) {
    const int base = GetLevelReward(rewardType, currencyId);
    const int multiplier = _currentRewardsData.Multiply.RewardMultiplier;
    int multiplied = 0;
    if (!WinScreenRewardsData::MultiplyData::TryMultiply(base, multiplier, multiplied)) {
        platform::Log::Error("MainSagaWinScreenController", "ApplyMultipliedReward",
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
        platform::Log::Warning("MainSagaWinScreenController", "ModifyLevelReward",
                               NotFound(rewardType, currencyId));
    }
    RewardEntityData reward;
    if (_rewardsService.TryParseCurrencyReward(currencyId, multiplied, reward)) {
        _rewardsService.CollectReward(reward, _currentRewardsData.Multiply.MultiplyResourceType,
                                      _currentRewardsData.Multiply.MultiplyResourceId,
                                      _currentRewardsData.ResourceAmount, _currentRewardsData.Placement);
    }
}

}  // namespace brevok::Menu
