/*
 * Looks the handler up again for every report, so a change of game mode takes effect with the next
 * call.
 */
#include "battle/analytics/GameplayAnalyticsModeRouter.h"

#include "battle/levels/ILevelController.h"

namespace brevok::Gameplays::Analytics {

// Null entries are skipped. A null result means that no handler matches the mode; both senders
// test for it and drop the report.
IGameplayAnalyticsModeHandler* GameplayAnalyticsModeRouter::Current() const {
    for (IGameplayAnalyticsModeHandler* handler : _handlers) {
        if (handler != nullptr && handler->ProviderKey() == _levels.GameMode()) {
            return handler;
        }
    }
    return nullptr;
}

void GameplayAnalyticsModeRouter::SendLevelFinishEvent(const RewardsMap& rewards, bool useMultiplier) {
    if (IGameplayAnalyticsModeHandler* handler = Current()) {
        handler->SendLevelFinishEvent(rewards, useMultiplier);
    }
}

void GameplayAnalyticsModeRouter::SendLevelRewardsEvent(const RewardsMap& rewards, bool useMultiplier) {
    if (IGameplayAnalyticsModeHandler* handler = Current()) {
        handler->SendLevelRewardsEvent(rewards, useMultiplier);
    }
}

}  // namespace brevok::Gameplays::Analytics
