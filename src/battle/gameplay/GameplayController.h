// The battle's boot and reload policy. At start it waits for the balance sheets, loads the current
// campaign level, marks the battle ready for the loading screen (IsInitialized) and, on a first run
// when the remote configuration asks, starts level 1 by itself. Then it drives the level through
// pre-start and start, advances the campaign on a campaign win, and reloads the campaign level when
// a battle is left, an end screen closes or the menu is entered from a non-campaign level.
//
// A campaign level whose template does not load is skipped through the level system and the same
// absolute level is loaded again, now from the next level; when nothing can be skipped the battle
// is ready without a level (the loading screen never waits for ever) and the next play tries again.
// A start-up that met a broken level does not start level 1 by itself: the player first sees the
// menu's message. Main thread only.
#pragma once

#include "battle/state/StopType.h"
#include "platform/async/Async.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/core/Event.h"
#include "platform/di/DiFwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace project::Loading {
class AppConfigsSceneController;
}
namespace app {
class AppStateHandler;
}

namespace brevok::Gameplays {

class EndGameEventDispatcher;
class GameplayDataController;
class GameplayStateController;
class GameStarterService;
class IGameStartNavigation;
class LevelController;
class LevelSystem;
class LevelsConfigsProvider;
struct LevelLoadFailure;

class GameplayController final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    // The app-configs controller is optional: without one the sheets count as applied.
    using Inject = platform::di::Inject<GameplayStateController&, GameplayDataController&, LevelSystem&,
                                        LevelsConfigsProvider&, LevelController&, EndGameEventDispatcher&,
                                        app::AppStateHandler*, GameStarterService&,
                                        project::Loading::AppConfigsSceneController*, IGameStartNavigation&>;
    GameplayController(GameplayStateController& state, GameplayDataController& data, LevelSystem& levelSystem,
                       LevelsConfigsProvider& levelsConfigs, LevelController& levelController,
                       EndGameEventDispatcher& endGame, app::AppStateHandler* appState,
                       GameStarterService& gameStarter,
                       project::Loading::AppConfigsSceneController* appConfigs,
                       IGameStartNavigation& navigation);
    GameplayController(const GameplayController&) = delete;
    GameplayController& operator=(const GameplayController&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] static bool IsInitialized() { return _isInitialized; }

    // Loads the current campaign level again (after a failed load: the retry of the next play).
    void ReloadLevel();

    platform::Event<> Initialized;
    platform::Event<bool> Paused;
    platform::Event<StopType> GameFinished;

private:
    platform::Task<void> StartUp(platform::CancellationToken token);
    void OnGameStopped(StopType stopType);
    void OnLevelLoadFailed(const LevelLoadFailure& failure);

    static inline bool _isInitialized = false;

    GameplayStateController& _gameplayStateController;
    GameplayDataController& _gameplayDataController;
    LevelSystem& _levelSystem;
    LevelsConfigsProvider& _levelsConfigsProvider;
    LevelController& _levelController;
    EndGameEventDispatcher& _endGameEventDispatcher;
    app::AppStateHandler* _appStateHandler;
    GameStarterService& _gameStarterService;
    project::Loading::AppConfigsSceneController* _appConfigsSceneController;
    IGameStartNavigation& _navigation;
    platform::CancellationTokenSource _startUp;
    bool _anyLoadFailed = false;
    // A failed load that nothing could be skipped for: no load is under way.
    bool _gaveUpLoading = false;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Gameplays
