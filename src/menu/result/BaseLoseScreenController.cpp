/*
 * Caches the lose rewards at Initialize, earns their soft part on CollectLoseReward and keeps that
 * figure for both analytics events. The amount runs from _rewards through GetLoseSoftReward into
 * _rewardAmount, so the Track calls report 0 until a collect has run.
 */
#include "menu/result/BaseLoseScreenController.h"

#include "battle/analytics/GameplayAnalyticsModeRouter.h"
#include "battle/completion/ILevelResultRewardsProvider.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/signals/UISignals.h"
#include "battle/state/EndGameEventDispatcher.h"
#include "menu/seams/MenuEconomySeams.h"

namespace brevok::Menu {

BaseLoseScreenController::BaseLoseScreenController(
    IMenuWallet& currencies, Gameplays::EndGameEventDispatcher& endGame, Gameplays::EventUIDispatcher& ui,
    Gameplays::Analytics::GameplayAnalyticsModeRouter& analytics,
    Gameplays::ILevelResultRewardsProvider& rewards)
    : _currencies(currencies),
      _endGameEventDispatcher(endGame),
      _ui(ui),
      _gameplayAnalyticsModeRouter(analytics),
      _levelResultRewardsProvider(rewards) {}

void BaseLoseScreenController::Initialize() {
    // Read once; a base GetLoseSoftReward asked before this finds an empty list and gives 0.
    _rewards = _levelResultRewardsProvider.GetLoseRewards();
}

int BaseLoseScreenController::GetLoseSoftReward() const {
    for (const project::Rewards::RewardEntityData& reward : _rewards) {
        if (reward.RewardType == project::Rewards::ERewardType::CURRENCY &&
            reward.RewardId == SoftCurrencyId) {
            return reward.RewardAmount;
        }
    }
    return 0;
}

int BaseLoseScreenController::CollectLoseReward(std::string_view resourceType, std::string_view placement) {
    const int amount = GetLoseSoftReward();
    // Stored ahead of the checks, so the events carry the amount even when the wallet lacks the
    // currency and nothing is earned.
    _rewardAmount = amount;
    if (amount < 1 || !_currencies.Has(SoftCurrencyId)) {
        return amount;
    }
    // The resource type fills two arguments here. A second collect earns a second time.
    _currencies.Earn(SoftCurrencyId, amount, resourceType, resourceType, placement);
    return amount;
}

void BaseLoseScreenController::GoToMenu() {
    // Goes out before the menu signal, because the level reloads before the flow returns.
    _endGameEventDispatcher.RaiseEndGameScreenReadyToClose();
    _ui.RaiseStreamSignal(Gameplays::Signals::UI::GoToMenu);
}

void BaseLoseScreenController::TrackLevelFinishEvent() {
    _gameplayAnalyticsModeRouter.SendLevelFinishEvent({{SoftCurrencyId, _rewardAmount}}, false);
}

void BaseLoseScreenController::TrackLevelRewardsEvent() {
    // The flag tells whether a multiplier was used, as in the win controller; a loss offers none.
    _gameplayAnalyticsModeRouter.SendLevelRewardsEvent({{SoftCurrencyId, _rewardAmount}}, false);
}

}  // namespace brevok::Menu
