/*
 * Runs the level's life from event handlers and one start-up coroutine. Initialize subscribes the
 * handlers before it launches StartUp, so a failure of the very first load already reaches
 * OnLevelLoadFailed. The two meet in _gaveUpLoading: StartUp waits for a loaded level or for that
 * flag. Loads are requested through ReloadLevel, which reads the absolute level number at that
 * moment, so progress has to be advanced before it is called.
 */
#include "battle/gameplay/GameplayController.h"

#include "app/loading/AppConfigsSceneController.h"
#include "app/project/AppStateHandler.h"
#include "battle/levels/LevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelSystem.h"
#include "battle/levels/LevelsConfigsProvider.h"
#include "battle/progress/GameplayDataController.h"
#include "battle/start/GameStarterService.h"
#include "battle/start/IGameStartNavigation.h"
#include "battle/state/EndGameEventDispatcher.h"
#include "battle/state/GameplayStateController.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/core/Log.h"

namespace brevok::Gameplays {

GameplayController::GameplayController(GameplayStateController& state, GameplayDataController& data,
                                       LevelSystem& levelSystem, LevelsConfigsProvider& levelsConfigs,
                                       LevelController& levelController, EndGameEventDispatcher& endGame,
                                       app::AppStateHandler* appState, GameStarterService& gameStarter,
                                       project::Loading::AppConfigsSceneController* appConfigs,
                                       IGameStartNavigation& navigation)
    : _gameplayStateController(state),
      _gameplayDataController(data),
      _levelSystem(levelSystem),
      _levelsConfigsProvider(levelsConfigs),
      _levelController(levelController),
      _endGameEventDispatcher(endGame),
      _appStateHandler(appState),
      _gameStarterService(gameStarter),
      _appConfigsSceneController(appConfigs),
      _navigation(navigation) {
    // The flag is static and outlives the object, so a new controller has to clear it; otherwise
    // IsInitialized would still report the previous controller's readiness while this one is
    // loading.
    _isInitialized = false;
}

void GameplayController::Initialize() {
    _subscriptions.Add(_gameplayStateController.GamePreStarted, [this] {
        // There may be no current level, for instance after start-up gave up loading; the event
        // then passes without effect.
        if (LevelInfo* level = _levelController.CurrentLevel()) {
            level->PreStartCurrentStage();
        }
    });
    _subscriptions.Add(_gameplayStateController.GameStarted, [this] {
        if (LevelInfo* level = _levelController.CurrentLevel()) {
            level->ActivateGame();
            level->ApplyCommonImpactsForCurrentStage();
        }
    });
    _subscriptions.Add(_gameplayStateController.GameStopped, [this](StopType type) { OnGameStopped(type); });
    _subscriptions.Add(_endGameEventDispatcher.EndGameScreenReadyToClose, [this] { ReloadLevel(); });
    if (_appStateHandler != nullptr) {
        _subscriptions.Add(_appStateHandler->PauseChanged, [this](bool paused) { Paused.Invoke(paused); });
    }
    _subscriptions.Add(_navigation.MenuEntered, [this] {
        if (_levelController.GameMode() != EGameMode::MAIN_SAGA) {
            ReloadLevel();
        }
    });
    _subscriptions.Add(_levelController.LevelLoadFailed,
                       [this](const LevelLoadFailure& failure) { OnLevelLoadFailed(failure); });
    StartUp(_startUp.Token()).Forget();
}

void GameplayController::Dispose() {
    _subscriptions.Clear();
    // A start-up that is still waiting leaves through its catch, so neither Initialized nor the
    // automatic start of level 1 follows.
    _startUp.Cancel();
}

platform::Task<void> GameplayController::StartUp(platform::CancellationToken token) {
    try {
        auto sheetsApplied = platform::WaitUntil(
            [this] {
                return _appConfigsSceneController == nullptr || _appConfigsSceneController->IsInitialized();
            },
            token);
        co_await sheetsApplied;
        ReloadLevel();
        // A skipped level keeps this wait going, because the handler requests another load and the
        // flag stays false; only a failure with nothing left to skip ends it without a level.
        auto firstLoaded =
            platform::WaitUntil([this] { return _levelController.IsFirstLoaded() || _gaveUpLoading; }, token);
        co_await firstLoaded;
    } catch (const platform::OperationCanceledError&) {
        co_return;
    }
    // Subscribers run before the flag is set, so a handler that asks IsInitialized during this
    // event still gets false.
    Initialized.Invoke();
    _isInitialized = true;
    if (_levelController.IsFirstLoaded()) {
        platform::Log::Info(
            "GameplayController", "StartUp",
            "level " + std::to_string(_gameplayDataController.AbsoluteLevelNum()) + " is loaded");
    } else {
        platform::Log::Error("GameplayController", "StartUp",
                             "level " + std::to_string(_gameplayDataController.AbsoluteLevelNum()) +
                                 " could not be loaded; the menu opens without a level");
    }
    // Unlike _gaveUpLoading, _anyLoadFailed is not reset by a reload, so a broken level that was
    // skipped successfully still blocks this start.
    if (!_anyLoadFailed && _gameplayDataController.AbsoluteLevelNum() == 1 &&
        _levelsConfigsProvider.IsAutoStartFirstLevel()) {
        _gameStarterService.StartLevel();
    }
}

void GameplayController::ReloadLevel() {
    // Cleared before the request: should the load fail while LoadLevel is still running, the
    // handler's true has to survive, or StartUp would keep waiting.
    _gaveUpLoading = false;
    _levelSystem.LoadLevel(_gameplayDataController.AbsoluteLevelNum());
}

void GameplayController::OnLevelLoadFailed(const LevelLoadFailure& failure) {
    _anyLoadFailed = true;
    // Each skip takes one level out of the funnels, so this ends once every level has been tried.
    if (failure.GameMode == EGameMode::MAIN_SAGA && _levelSystem.SkipLevel(failure.LevelId)) {
        ReloadLevel();
        // Returns without touching the flag: a new load has been requested, and if that one has
        // failed already, the nested call has set the flag itself.
        return;
    }
    _gaveUpLoading = true;
}

void GameplayController::OnGameStopped(StopType stopType) {
    switch (stopType) {
        case StopType::Leave:
            ReloadLevel();
            break;
        case StopType::Win:
            // Only the number moves here. The next level is loaded when the end screen is ready to
            // close, and ReloadLevel then reads the new number. Wins in other modes leave campaign
            // progress alone.
            if (_levelController.GameMode() == EGameMode::MAIN_SAGA) {
                _gameplayDataController.IncAbsoluteLevelNum();
            }
            break;
        // A loss keeps the number, so the reload after the end screen asks for the same one again.
        default:
            break;
    }
    platform::Log::Info("GameplayController", "OnGameStopped",
                        "stop " + std::to_string(static_cast<int>(stopType)) + ", absolute level " +
                            std::to_string(_gameplayDataController.AbsoluteLevelNum()));
    // Raised last, so listeners already see the advanced number after a campaign win, and after a
    // leave the reload has already been requested.
    GameFinished.Invoke(stopType);
}

}  // namespace brevok::Gameplays
