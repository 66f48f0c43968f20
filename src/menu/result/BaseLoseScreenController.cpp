#include "menu/result/BaseLoseScreenController.h"

#include "battle/analytics/GameplayAnalyticsModeRouter.h"
#include "battle/completion/ILevelResultRewardsProvider.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/signals/UISignals.h"
#include "battle/state/EndGameEventDispatcher.h"
#include "economy/currencies/CurrenciesAnalyticsBridge.h"
#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"

namespace brevok::Menu {

BaseLoseScreenController::BaseLoseScreenController(
    Quenby::Currencies::CurrencyManager& currencies,
    Quenby::Currencies::CurrenciesAnalyticsBridge& currenciesAnalytics,
    Gameplays::EndGameEventDispatcher& endGame, Gameplays::EventUIDispatcher& ui,
    Gameplays::Analytics::GameplayAnalyticsModeRouter& analytics,
    Gameplays::ILevelResultRewardsProvider& rewards)
    : _currenciesAnalytics(currenciesAnalytics),
      _endGameEventDispatcher(endGame),
      _ui(ui),
      _gameplayAnalyticsModeRouter(analytics),
      _levelResultRewardsProvider(rewards),
      _softCurrency(currencies.GetCurrency(SoftCurrencyId)) {}

void BaseLoseScreenController::Initialize() {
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
    _rewardAmount = amount;
    if (amount < 1 || _softCurrency == nullptr) {
        return amount;
    }
    _softCurrency->Earn(static_cast<float>(amount), true);
    _currenciesAnalytics.TrackCurrencyEarn(*_softCurrency, amount, resourceType, resourceType, placement);
    return amount;
}

void BaseLoseScreenController::GoToMenu() {
    _endGameEventDispatcher.RaiseEndGameScreenReadyToClose();
    _ui.RaiseStreamSignal(Gameplays::Signals::UI::GoToMenu);
}

void BaseLoseScreenController::TrackLevelFinishEvent() {
    _gameplayAnalyticsModeRouter.SendLevelFinishEvent({{SoftCurrencyId, _rewardAmount}}, false);
}

void BaseLoseScreenController::TrackLevelRewardsEvent() {
    _gameplayAnalyticsModeRouter.SendLevelRewardsEvent({{SoftCurrencyId, _rewardAmount}}, false);
}

}  // namespace brevok::Menu
