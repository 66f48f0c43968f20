// Asks the active objective once per frame whether the running battle is decided and ends it: a win
// raises the UI signal Win (which stops the battle), a loss first tries the reinforcement offer. A
// campaign win adds one to "win-count" before Win is raised, so everything that hears the signal
// sees the new count. Win and Lose act once per battle: a late call after the stop changes nothing.
// Main thread only.
#pragma once

#include "battle/modes/EGameMode.h"
#include "battle/state/StopType.h"
#include "platform/core/Event.h"
#include "platform/di/DiFwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class CombatObjectivesService;
class EventUIDispatcher;
class GameplayDataController;
class GameplayStateController;
class IFightersReinforcement;
class IGameModeCapabilitiesProvider;
class IRegionRushProvider;
class LevelController;

class GameplayCompleteHandler final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<GameplayStateController&, LevelController&, IFightersReinforcement&,
                                        GameplayDataController&, IRegionRushProvider&, CombatObjectivesService&,
                                        IGameModeCapabilitiesProvider&, EventUIDispatcher&>;
    GameplayCompleteHandler(GameplayStateController& state, LevelController& levelController,
                            IFightersReinforcement& reinforcement, GameplayDataController& data,
                            IRegionRushProvider& regionRush, CombatObjectivesService& objectives,
                            IGameModeCapabilitiesProvider& capabilities, EventUIDispatcher& uiDispatcher);
    GameplayCompleteHandler(const GameplayCompleteHandler&) = delete;
    GameplayCompleteHandler& operator=(const GameplayCompleteHandler&) = delete;

    void Initialize() override;
    void Dispose() override;
    // Evaluates the objectives and wins or loses (the battle step's completion phase).
    void Step();

    void Win();
    void Lose();
    bool TryCallReinforcement();

    [[nodiscard]] bool IsGameStarted() const { return _isGameStarted; }
    [[nodiscard]] bool IsGameStopped() const { return _isGameStopped; }

    platform::Event<EGameMode> WinRequested;
    platform::Event<EGameMode> LoseRequested;

private:
    [[nodiscard]] bool IsDeciding() const { return _isGameStarted && !_isGameStopped; }

    GameplayStateController& _gameplayStateController;
    LevelController& _levelController;
    IFightersReinforcement& _reinforcement;
    GameplayDataController& _gameplayDataController;
    IRegionRushProvider& _regionRushProvider;
    CombatObjectivesService& _combatObjectivesService;
    IGameModeCapabilitiesProvider& _gameModeCapabilitiesProvider;
    EventUIDispatcher& _uiDispatcher;
    bool _isGameStarted = false;
    bool _isGameStopped = false;
    platform::SubscriptionId _started = 0;
    platform::SubscriptionId _stopped = 0;
};

}  // namespace brevok::Gameplays
