// Result screens report their level's rewards through the router, which hands the call to the
// analytics handler of the current game mode (the first one bound for it); a mode without a handler
// reports nothing. rewards maps reward ids to amounts, in reward order.
#pragma once

#include <vector>

#include "battle/analytics/GameplayAnalyticsEventsData.h"
#include "battle/modes/EGameMode.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class ILevelController;
}

namespace brevok::Gameplays::Analytics {

class IGameplayAnalyticsModeHandler {
public:
    virtual ~IGameplayAnalyticsModeHandler() = default;
    [[nodiscard]] virtual EGameMode ProviderKey() const = 0;
    virtual void SendLevelFinishEvent(const RewardsMap& rewards, bool useMultiplier) = 0;
    virtual void SendLevelRewardsEvent(const RewardsMap& rewards, bool useMultiplier) = 0;
};

class GameplayAnalyticsModeRouter final {
public:
    using Inject = platform::di::Inject<ILevelController&, std::vector<IGameplayAnalyticsModeHandler*>>;
    GameplayAnalyticsModeRouter(ILevelController& levels,
                                std::vector<IGameplayAnalyticsModeHandler*> handlers)
        : _levels(levels), _handlers(std::move(handlers)) {}
    GameplayAnalyticsModeRouter(const GameplayAnalyticsModeRouter&) = delete;
    GameplayAnalyticsModeRouter& operator=(const GameplayAnalyticsModeRouter&) = delete;

    void SendLevelFinishEvent(const RewardsMap& rewards, bool useMultiplier);
    void SendLevelRewardsEvent(const RewardsMap& rewards, bool useMultiplier);

private:
    [[nodiscard]] IGameplayAnalyticsModeHandler* Current() const;

    ILevelController& _levels;
    std::vector<IGameplayAnalyticsModeHandler*> _handlers;
};

}  // namespace brevok::Gameplays::Analytics
