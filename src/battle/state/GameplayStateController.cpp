/*
 * Filters the UI signals through two flags, so what is raised depends on the battle's phase as
 * well as on the signal. OnSignal moves the flags forward and StopGame clears them; both write
 * them before invoking an event, so a listener that queries the state or calls back in sees the
 * new phase.
 */
#include "battle/state/GameplayStateController.h"

#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/BattleClock.h"
#include "platform/loop/FrameLoop.h"

namespace brevok::Gameplays {

GameplayStateController::GameplayStateController(EventUIDispatcher& uiDispatcher, platform::FrameLoop& loop,
                                                 BattleClock& battleClock)
    : _uiDispatcher(uiDispatcher), _loop(loop), _battleClock(battleClock) {}

void GameplayStateController::Initialize() {
    _subscription = _uiDispatcher.SignalRaised.Subscribe([this](Signals::UI signal) { OnSignal(signal); });
}

void GameplayStateController::Dispose() {
    _uiDispatcher.SignalRaised.Unsubscribe(_subscription);
    _subscription = 0;
}

void GameplayStateController::OnSignal(Signals::UI signal) {
    switch (signal) {
        case Signals::UI::Started:
            if (_isGameStarted) {
                return;
            }
            // The flags are never both set: one goes down as the other goes up.
            _isGamePreStarted = false;
            _isGameStarted = true;
            _loop.RestartFixedSteps();
            _battleClock.Restart();
            GameStarted.Invoke();
            return;
        case Signals::UI::CountdownFinished:
            // A CountdownFinished arriving after Started ends here, so the phase cannot step back.
            if (IsBattleRunning()) {
                return;
            }
            _isGamePreStarted = true;
            GamePreStarted.Invoke();
            return;
        default:
            return;
    }
}

void GameplayStateController::StopGame(StopType stopType) {
    // If Lose follows Win, the second call finds both flags down and returns, so the first
    // StopType stands.
    if (!IsBattleRunning()) {
        return;
    }
    _isGamePreStarted = false;
    _isGameStarted = false;
    GameStopped.Invoke(stopType);
}

}  // namespace brevok::Gameplays
