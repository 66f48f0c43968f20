/*
 * Keeps the build index of one game-mode scene in _loadedScene and drives its load and unload as
 * coroutines that poll scene operations. LoadedSceneForGameMode replaces the cancellation source,
 * unloads the recorded scene, then loads the mode's scene and records its index. GoToMenu starts a
 * delayed unload that borrows the current source's token, so the next load or Dispose cancels it.
 */
#include "battle/start/GameplayModeScenesController.h"

#include "battle/modes/IGameModeCapabilitiesProvider.h"
#include "battle/signals/EventUIDispatcher.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace brevok::Gameplays {

GameplayModeScenesController::GameplayModeScenesController(EventUIDispatcher& uiDispatcher,
                                                           IGameModeCapabilitiesProvider& capabilities,
                                                           platform::SceneManager& scenes)
    : _uiDispatcher(uiDispatcher), _gameModeCapabilitiesProvider(capabilities), _scenes(scenes) {}

void GameplayModeScenesController::Initialize() {
    _subscription = _uiDispatcher.SignalRaised.Subscribe([this](Signals::UI signal) {
        if (signal == Signals::UI::GoToMenu) {
            // The task is detached, so no caller sees its outcome; the coroutine therefore catches
            // the cancellation itself.
            UnloadAfterMenuDelay().Forget();
        }
    });
}

void GameplayModeScenesController::Dispose() {
    _uiDispatcher.SignalRaised.Unsubscribe(_subscription);
    _subscription = 0;
    StopLoading();
}

void GameplayModeScenesController::StopLoading() {
    // Cancels before dropping the source, because waits already under way hold their own token and
    // learn of the stop through it.
    if (_loadCTS && !_loadCTS->IsCancellationRequested()) {
        _loadCTS->Cancel();
    }
    _loadCTS.reset();
}

platform::Task<void> GameplayModeScenesController::LoadedSceneForGameMode(EGameMode gameMode) {
    StopLoading();
    _loadCTS = std::make_unique<platform::CancellationTokenSource>();
    // Kept in a local because a later call may replace _loadCTS while this coroutine is suspended,
    // and each run must obey its own source.
    const platform::CancellationToken token = _loadCTS->Token();
    if (_loadedScene) {
        auto unload = [this](int index, platform::CancellationToken t) { return UnloadScene(index, std::move(t)); };
        co_await unload(*_loadedScene, token);
        // A canceled unload throws past this line, so the index stays recorded and the next call
        // tries that scene again.
        _loadedScene.reset();
    }
    std::string name = _gameModeCapabilitiesProvider.GetCapabilities(gameMode).GameplaySceneName;
    auto load = [this](std::string n, platform::CancellationToken t) { return LoadScene(std::move(n), std::move(t)); };
    _loadedScene = co_await load(std::move(name), token);
}

platform::Task<std::optional<int>> GameplayModeScenesController::LoadScene(std::string name,
                                                                          platform::CancellationToken token) {
    if (platform::Scene* open = _scenes.GetSceneByName(name); open != nullptr && open->IsLoaded()) {
        // The empty result leaves _loadedScene empty, which is how a scene that was already open
        // escapes the later unload.
        co_return std::nullopt;
    }
    std::shared_ptr<platform::SceneOperation> operation = _scenes.LoadSceneAsync(std::string_view(name));
    // The predicate captures the shared pointer by value, which keeps the operation alive while
    // the wait polls it.
    auto loaded = platform::WaitUntil([operation] { return operation->IsDone(); }, token);
    co_await loaded;
    if (!operation->Succeeded()) {
        platform::Log::Error("GameplayModeScenesController", "LoadScene", "\"" + name + "\" did not load");
        // A failed load does not throw: the awaiting caller completes normally with no scene
        // recorded.
        co_return std::nullopt;
    }
    platform::Scene* scene = _scenes.GetSceneByName(name);
    co_return scene != nullptr ? std::optional<int>(scene->BuildIndex()) : std::nullopt;
}

platform::Task<void> GameplayModeScenesController::UnloadScene(int buildIndex, platform::CancellationToken token) {
    platform::Scene* scene = _scenes.GetSceneByBuildIndex(buildIndex);
    // A scene that is already gone counts as unloaded, and the caller then clears its index.
    if (scene == nullptr) {
        co_return;
    }
    std::shared_ptr<platform::SceneOperation> operation = _scenes.UnloadSceneAsync(*scene);
    auto unloaded = platform::WaitUntil([operation] { return operation->IsDone(); }, token);
    co_await unloaded;
}

platform::Task<void> GameplayModeScenesController::UnloadAfterMenuDelay() {
    if (!_loadedScene || !_loadCTS) {
        co_return;
    }
    const int remembered = *_loadedScene;
    const platform::CancellationToken token = _loadCTS->Token();
    try {
        auto delay = platform::Delay(MENU_UNLOAD_DELAY, platform::DelayType::Scaled, token);
        co_await delay;
        // Checked again after the delay: an emptied optional or another index compares unequal, so
        // with 3 remembered only a recorded 3 is unloaded.
        if (_loadedScene != remembered) {
            co_return;
        }
        auto unload = [this](int index, platform::CancellationToken t) { return UnloadScene(index, std::move(t)); };
        co_await unload(remembered, token);
        _loadedScene.reset();
    } catch (const platform::OperationCanceledError&) {
        // A new battle took over the scene.
    }
}

}  // namespace brevok::Gameplays
