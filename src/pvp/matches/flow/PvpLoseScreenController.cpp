/*
 * Carries one loss from snapshot to payout: Initialize stores the rewards, PrepareRewards turns
 * them into amounts, and the grant and the events work on the RewardsData handed to them.
 * PrepareRewards needs Initialize first, since the lookup throws on an empty snapshot. Prepare
 * once and pass that same value on: the clamp reads the current score, which ApplyRewards changes.
 */
#include "pvp/matches/flow/PvpLoseScreenController.h"

#include <cstdlib>

#include "battle/analytics/GameplayAnalyticsModeRouter.h"
#include "battle/completion/ILevelResultRewardsProvider.h"
#include "economy/currencies/CurrenciesAnalyticsBridge.h"
#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "menu/result/IShowInterstitialOnLevelLoadService.h"
#include "platform/store/ISettingsStore.h"
#include "pvp/matches/flow/PvpLevelResultRewardsProvider.h"
#include "pvp/matches/flow/PvpPlayerScoreController.h"
#include "pvp/matches/flow/PvpResultRewardsLookup.h"
#include "pvp/matches/flow/PvpResultScreenServices.h"

namespace brevok::Pvp {

namespace {

constexpr const char* LoseResource = "pvp/lose";
constexpr const char* Prefix = "PvpLoseScreenController->GetRequiredRewardAmount: ";

}  // namespace

void PvpLoseScreenController::Initialize() {
    _snapshot = _rewards.GetLoseRewards();
}

PvpLoseScreenController::RewardsData PvpLoseScreenController::PrepareRewards() const {
    using project::Rewards::ERewardType;
    RewardsData data;
    data.Soft = GetRequiredRewardAmount(_snapshot, ERewardType::CURRENCY,
                                        PvpLevelResultRewardsProvider::SoftId, Prefix);
    data.Stars = GetRequiredRewardAmount(_snapshot, ERewardType::CURRENCY,
                                         PvpLevelResultRewardsProvider::ScoresId, Prefix);
    const int amount = _score.Amount();
    // With 3 stars held, a loss of -5 becomes -3; with 8 held it stays -5; with none held it
    // becomes 0.
    if (amount < std::abs(data.Stars)) {
        data.Stars = -amount;
    }
    return data;
}

void PvpLoseScreenController::ApplyRewards(const RewardsData& data) {
    Quenby::Currencies::Currency* soft = _currencies.GetCurrency(PvpLevelResultRewardsProvider::SoftId);
    // The order matters: Earn runs inside the condition, so testing the analytics pointer first
    // would skip the payout whenever analytics is absent. A refused Earn is not reported.
    if (soft != nullptr && soft->Earn(data.Soft) && _services.CurrenciesAnalytics != nullptr) {
        _services.CurrenciesAnalytics->TrackCurrencyEarn(*soft, data.Soft, LoseResource, LoseResource,
                                                         LoseResource);
    }
    // Stars carries a minus sign while Lose expects a positive count. Lose limits the amount
    // again, which covers a score that fell after PrepareRewards.
    _score.Lose(std::abs(data.Stars));
    // Saved after both changes, so one commit covers the soft and the score.
    _services.Store.Save();
}

// Stars go out with their sign: a loss of 3 is reported as -3.
void PvpLoseScreenController::TrackLevelFinishEvent(const RewardsData& data) const {
    if (_services.LevelAnalytics != nullptr) {
        _services.LevelAnalytics->SendLevelFinishEvent(
            {{PvpLevelResultRewardsProvider::SoftId, data.Soft},
             {PvpLevelResultRewardsProvider::ScoresId, data.Stars}},
            false);
    }
}

void PvpLoseScreenController::TrackLevelRewardsEvent(const RewardsData& data) const {
    if (_services.LevelAnalytics != nullptr) {
        _services.LevelAnalytics->SendLevelRewardsEvent(
            {{PvpLevelResultRewardsProvider::SoftId, data.Soft},
             {PvpLevelResultRewardsProvider::ScoresId, data.Stars}},
            false);
    }
}

void PvpLoseScreenController::RequestInterstitial() const {
    if (_services.Interstitials != nullptr) {
        _services.Interstitials->AddRequestToShow("pvp/lose/continue");
    }
}

void PvpLoseScreenController::GoToMenu() const {
    _services.GoToMenu();
}

}  // namespace brevok::Pvp
