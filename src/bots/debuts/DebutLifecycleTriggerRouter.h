// Cancels a running or paused opening when its owner dies or the battle stops.
#pragma once

#include "app/types/PlayerType.h"
#include "platform/core/Event.h"

namespace brevok::Gameplays {
class ForcesBalance;
class GameplayStateController;
}  // namespace brevok::Gameplays

namespace brevok::Bots {

class BotDebutController;

// Serves one controller at a time. The two event sources are held by reference and must outlive
// the router, whose destructor still unsubscribes from them.
class DebutLifecycleTriggerRouter {
public:
    DebutLifecycleTriggerRouter(Gameplays::ForcesBalance& forcesBalance,
                                Gameplays::GameplayStateController& gameplayStateController)
        : _forcesBalance(forcesBalance), _gameplayStateController(gameplayStateController) {}
    ~DebutLifecycleTriggerRouter() { Unbind(); }
    // The subscribed callbacks hold this object's address, so it must stay where it was built.
    DebutLifecycleTriggerRouter(const DebutLifecycleTriggerRouter&) = delete;
    DebutLifecycleTriggerRouter& operator=(const DebutLifecycleTriggerRouter&) = delete;

    void Bind(BotDebutController& controller, app::PlayerType owner);
    void Unbind();

private:
    Gameplays::ForcesBalance& _forcesBalance;
    Gameplays::GameplayStateController& _gameplayStateController;
    // Not owned; null while unbound, which the callbacks check.
    BotDebutController* _controller = nullptr;
    app::PlayerType _owner = app::PlayerType::Neutral;
    // 0 means not subscribed, for this id and the next.
    platform::SubscriptionId _playerDied = 0;
    platform::SubscriptionId _gameStopped = 0;
};

}  // namespace brevok::Bots
