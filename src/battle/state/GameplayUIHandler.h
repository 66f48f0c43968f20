// Turns the UI signals that end a battle into a stop: Break is a Leave, Lose a Lose, Win a Win.
#pragma once

#include "battle/signals/UISignals.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class EventUIDispatcher;
class GameplayStateController;

class GameplayUIHandler final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<GameplayStateController&, EventUIDispatcher&>;
    GameplayUIHandler(GameplayStateController& state, EventUIDispatcher& uiDispatcher)
        : _gameplayStateController(state), _uiDispatcher(uiDispatcher) {}
    GameplayUIHandler(const GameplayUIHandler&) = delete;
    GameplayUIHandler& operator=(const GameplayUIHandler&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    GameplayStateController& _gameplayStateController;
    EventUIDispatcher& _uiDispatcher;
    platform::SubscriptionId _subscription = 0;
};

}  // namespace brevok::Gameplays
