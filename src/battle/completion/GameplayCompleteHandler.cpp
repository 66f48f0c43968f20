/*
 * Turns the objectives' result into the end of a battle. GameStarted and GameStopped drive two
 * flags, and Step, Win and Lose do nothing unless the battle has started and not stopped. Step
 * leads to Win, to Lose, or to the reinforcement offer, whose answer may call Lose later. Win and
 * Lose do not set the stopped flag themselves: the GameStopped event closes the gate.
 */
#include "battle/completion/GameplayCompleteHandler.h"

#include "battle/completion/IFightersReinforcement.h"
#include "battle/levels/LevelController.h"
#include "battle/modes/IGameModeCapabilitiesProvider.h"
#include "battle/objectives/CombatObjectivesService.h"
#include "battle/progress/GameplayDataController.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/GameplayStateController.h"

namespace brevok::Gameplays {

GameplayCompleteHandler::GameplayCompleteHandler(GameplayStateController& state, LevelController& levelController,
                                                 IFightersReinforcement& reinforcement, GameplayDataController& data,
                                                 IRegionRushProvider& regionRush,
                                                 CombatObjectivesService& objectives,
                                                 IGameModeCapabilitiesProvider& capabilities,
                                                 EventUIDispatcher& uiDispatcher)
    : _gameplayStateController(state),
      _levelController(levelController),
      _reinforcement(reinforcement),
      _gameplayDataController(data),
      _regionRushProvider(regionRush),
      _combatObjectivesService(objectives),
      _gameModeCapabilitiesProvider(capabilities),
      _uiDispatcher(uiDispatcher) {}

void GameplayCompleteHandler::Initialize() {
    _started = _gameplayStateController.GameStarted.Subscribe([this] {
        _isGameStarted = true;
        // Clearing the flag lets the same handler judge battle after battle.
        _isGameStopped = false;
    });
    _stopped = _gameplayStateController.GameStopped.Subscribe([this](StopType) { _isGameStopped = true; });
}

void GameplayCompleteHandler::Dispose() {
    _gameplayStateController.GameStarted.Unsubscribe(_started);
    _gameplayStateController.GameStopped.Unsubscribe(_stopped);
    _started = _stopped = 0;
}

void GameplayCompleteHandler::Step() {
    if (!IsDeciding() || !_levelController.IsLevelLoaded()) {
        return;
    }
    // Nothing is decided while the offer is on screen.
    if (_reinforcement.IsOnShowing()) {
        return;
    }
    const CombatObjectiveResult result = _combatObjectivesService.Evaluate();
    if (!result.IsCompleted()) {
        return;
    }
    if (result.IsWin()) {
        Win();
        return;
    }
    // A drop cannot change a final loss, so it is not offered.
    if (result.IsFinal) {
        Lose();
        return;
    }
    // A loss that is not final ends the battle only if no offer was made and no reinforcements are
    // still arriving. In the other cases nothing happens here and the next Step evaluates again.
    // With NoFightersReinforcement both calls answer false, so the loss is immediate.
    if (!TryCallReinforcement() && !_reinforcement.IsOnSpawning()) {
        Lose();
    }
}

bool GameplayCompleteHandler::TryCallReinforcement() {
    // The answer may come after this call has returned, so Lose checks the flags again. An
    // accepted offer needs no action: the battle simply goes on.
    return _reinforcement.TryCallReinforcement([this](bool called) {
        if (!called) {
            Lose();
        }
    });
}

void GameplayCompleteHandler::Win() {
    if (!IsDeciding()) {
        return;
    }
    // Read once before anything is raised, so the count, the capabilities and WinRequested all use
    // the same mode even if a listener changes the level.
    const EGameMode gameMode = _levelController.GameMode();
    // Counted before the signal, so the listeners of Win (the stop, the result screen) see the new count.
    if (gameMode == EGameMode::MAIN_SAGA) {
        _gameplayDataController.IncWinsCount();
    }
    _uiDispatcher.RaiseStreamSignal(Signals::UI::Win);
    if (_gameModeCapabilitiesProvider.GetCapabilities(gameMode).ShouldAdvanceRegionRushOnWin) {
        _regionRushProvider.OnWin();
    }
    WinRequested.Invoke(gameMode);
}

void GameplayCompleteHandler::Lose() {
    if (!IsDeciding()) {
        return;
    }
    // Taken before the signal for the same reason as in Win.
    const EGameMode gameMode = _levelController.GameMode();
    _uiDispatcher.RaiseStreamSignal(Signals::UI::Lose);
    LoseRequested.Invoke(gameMode);
}

}  // namespace brevok::Gameplays
