/*
 * Listens to the UI signals between Initialize and Dispose and forwards the three that end a
 * battle to GameplayStateController, keeping no battle state of its own.
 */
#include "battle/state/GameplayUIHandler.h"

#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/GameplayStateController.h"

namespace brevok::Gameplays {

void GameplayUIHandler::Initialize() {
    _subscription = _uiDispatcher.SignalRaised.Subscribe([this](Signals::UI signal) {
        // No check for a running battle is needed here, since StopGame ignores calls while none
        // runs; other signals fall through to the default.
        switch (signal) {
            case Signals::UI::Break:
                _gameplayStateController.StopGame(StopType::Leave);
                return;
            case Signals::UI::Lose:
                _gameplayStateController.StopGame(StopType::Lose);
                return;
            case Signals::UI::Win:
                _gameplayStateController.StopGame(StopType::Win);
                return;
            default:
                return;
        }
    });
}

void GameplayUIHandler::Dispose() {
    _uiDispatcher.SignalRaised.Unsubscribe(_subscription);
    _subscription = 0;
}

}  // namespace brevok::Gameplays
