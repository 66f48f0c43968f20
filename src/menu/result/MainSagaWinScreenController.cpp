/*
 * Runs the campaign's win rewards from show to hide. Initialize caches the stage's list,
 * ShowStarted copies it into _currentRewardsData, grants it and reports the finish, and
 * HideStarted reports whatever that copy holds by then. In between, ApplyMultipliedReward may
 * replace one amount in the copy with its product and grant that product on top. The queries about
 * amounts, multiplier and offer read the same copy, so they follow the latest show.
 */
#include "menu/result/MainSagaWinScreenController.h"

#include <algorithm>
#include <string>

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

// Folds the rewards into one entry per id for analytics. Ids keep the order of first appearance
// and a later duplicate overwrites the amount: Soft 50 followed by Soft 20 gives a single Soft 20.
// Ids are compared exactly here, case included.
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
    // Tells a list that was never fetched from one that was fetched and is empty; an empty one
    // still goes through CollectRewards.
    _hasRewards = true;
}

// Builds the data of one show without granting anything. Apart from the level's figures, it is
// filled from the cached _rewards and the class's own ids.
WinScreenRewardsData MainSagaWinScreenController::GetRewardsData(int levelNumber) {
    bool isLast = false;
    // A throw while looking up the level is logged and leaves isLast false, so the rewards can
    // still be shown and granted.
    try {
        int location = 0;
        int stage = 0;
        int loop = 0;
        if (const Gameplays::LevelConfig* level =
                _levelsFunnel.GetLevelConfig(levelNumber, location, stage, loop)) {
            // Stages count from 0, so with 3 stages the last one is stage 2. The count is asked
            // for with a flag that is true on loop 0, as it may differ on later loops.
            isLast = stage == level->GetStagesCount(loop == 0) - 1;
        }
    } catch (const std::exception& error) {
        platform::Log::Warning("MainSagaWinScreenController", "GetRewardsData", error.what());
    }
    WinScreenRewardsData data;
    data.Progress = {levelNumber, isLast};
    // The level number here is what OffersSoftMultiply later compares with the remote config's
    // first level for the offer.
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
    // Rebuilt at each show from the untouched _rewards, so a product written by an earlier
    // multiply doesn't carry over; the flag below is reset for the same reason.
    _currentRewardsData = GetRewardsData(_gameplayDataController.LastLevelNumber());
    _useMultiplier = false;
    _isLastStageOnLevel = _currentRewardsData.Progress.IsLastStageOnLevel;
    if (_hasRewards) {
        // The base amounts are granted at once, whether or not the player multiplies later.
        _rewardsService.CollectRewards(_currentRewardsData.Rewards, main_win, main_win, 1, win_view);
    } else {
        platform::Log::Warning("MainSagaWinScreenController", "EarnOnShow",
                               "Can't earn rewards on win screen show, because rewards are null");
    }
    _gameplayAnalyticsModeRouter.SendLevelFinishEvent(ToMap(_currentRewardsData.Rewards), false);
}

void MainSagaWinScreenController::HideStarted() {
    // After a multiply the list holds the product in place of the base: a base of 50 at x3 is
    // reported as 150, with the flag true.
    _gameplayAnalyticsModeRouter.SendLevelRewardsEvent(ToMap(_currentRewardsData.Rewards), _useMultiplier);
}

bool MainSagaWinScreenController::ShowMultiplyContainer() const {
    return _currentRewardsData.OffersSoftMultiply(_adsRewardsService.IsEnabled(),
                                                  _uiRemoteConfigs.ui_level_win_show_multiply_from_level(),
                                                  SoftCurrencyId, "MainSagaWinScreenController");
}

int MainSagaWinScreenController::GetLevelReward(ERewardType rewardType, std::string_view currencyId) const {
    return _currentRewardsData.LevelReward(rewardType, currencyId, "MainSagaWinScreenController");
}

// Cost type and cost are not used here.
void MainSagaWinScreenController::ApplyMultipliedReward(ERewardType rewardType, std::string_view currencyId,
                                                        app::ECostType /*costType*/, int /*cost*/) {
    int multiplied = 0;
    // Writes the product into the current data as well, so a second call would start from it: at
    // x3, 50 becomes 150 and then 450.
    if (!_currentRewardsData.TryMultiplyLevelReward(rewardType, currencyId, "MainSagaWinScreenController",
                                                    multiplied)) {
        return;
    }
    // Set once the multiply has succeeded, so an offer that failed is reported as not used.
    _useMultiplier = true;
    RewardEntityData reward;
    // Grants the whole product beside the base from the show: 50 at x3 pays 150 more, 200 in all.
    // The multiply ids keep this grant apart from the base one.
    if (_rewardsService.TryParseCurrencyReward(currencyId, multiplied, reward)) {
        _rewardsService.CollectReward(reward, _currentRewardsData.Multiply.MultiplyResourceType,
                                      _currentRewardsData.Multiply.MultiplyResourceId,
                                      _currentRewardsData.ResourceAmount, _currentRewardsData.Placement);
    }
}

}  // namespace brevok::Menu
