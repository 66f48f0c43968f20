/*
 * Carries the loading scene through one coroutine, which Initialize starts and Dispose cancels
 * through a shared token. The main scene is released only after the start-up run has succeeded, so
 * a failed start-up cannot bring it live. The bar's fraction is left to the progress controller;
 * the flow itself only marks the game ready, stops the bar or fails it.
 */
#include "app/loading/LoadingScreenLauncher.h"

#include <exception>
#include <memory>
#include <utility>

#include "app/loading/AppInitializationController.h"
#include "app/loading/ILoadingView.h"
#include "app/loading/LoadingProgressController.h"
#include "app/loading/SmoothSceneLoader.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneOperation.h"

namespace project::Loading {

LoadingScreenLauncher::LoadingScreenLauncher(ILoadingView& view, LoadingProgressController& progress,
                                             const LoadingConfig& config, SmoothSceneLoader& sceneLoader,
                                             AppInitializationController& appInitialization,
                                             std::function<bool()> isGameInitialized)
    : _view(view),
      _progress(progress),
      _config(config),
      _sceneLoader(sceneLoader),
      _appInitialization(appInitialization),
      _isGameInitialized(std::move(isGameInitialized)) {}

LoadingScreenLauncher::~LoadingScreenLauncher() {
    Dispose();
}

void LoadingScreenLauncher::Initialize() {
    _view.Show();
    // The bar subscribes before the flow starts, so it hears the loader's first events.
    _progress.Start();
    _loading = LoadAsync(_lifetime.Token());
}

void LoadingScreenLauncher::Dispose() {
    if (_disposed) {
        return;
    }
    _disposed = true;
    // Stopped before the cancel, because the cancelled coroutine returns without touching the bar.
    _progress.Stop();
    _lifetime.Cancel();
}

platform::Task<> LoadingScreenLauncher::LoadAsync(platform::CancellationToken token) {
    try {
        const int sceneToLoad = _config.SceneToLoad;
        platform::Task<std::shared_ptr<platform::SceneOperation>> held =
            _sceneLoader.LoadWithoutActivationAsync(sceneToLoad, token);
        std::shared_ptr<platform::SceneOperation> operation = co_await held;
        // Cancelling ends this wait only; the run itself goes on.
        platform::Task<bool> run = _appInitialization.InitializeAsync();
        // Polls the status instead of awaiting the run, so a failed run does not throw here; the
        // check below reads the outcome.
        auto runEnded =
            platform::WaitUntil([&run] { return run.Status() != platform::TaskStatus::Pending; }, token);
        co_await runEnded;
        if (!_appInitialization.IsInitialized()) {
            co_return;
        }
        platform::Task<> completing = _sceneLoader.LoadToCompleteAsync(operation, token);
        co_await completing;
        // An empty function skips the wait even when the config asks for it.
        if (_config.IsWaitForGameInit && _isGameInitialized) {
            auto gameReady = platform::WaitUntil(_isGameInitialized, token);
            co_await gameReady;
            _progress.MarkGameReady();
        }
        _sceneLoader.SetActiveScene(sceneToLoad);
        MainSceneActivated.Invoke();
        // The last progress change may still be animating; hiding now would cut the bar off short
        // of its final value.
        auto barSettled = platform::WaitUntil([this] { return !_view.IsProgressPlaying(); }, token);
        co_await barSettled;
        _progress.Stop();
        _view.Hide();
        auto hidden = platform::WaitUntil([this] { return _view.IsHidden(); }, token);
        co_await hidden;
        // The unload is only started here, so Finished can be raised before the scene is gone.
        _sceneLoader.UnloadScene(1);
        Finished.Invoke();
    } catch (const platform::OperationCanceledError&) {
        // Disposed (or the view went away): Dispose already stopped the bar, and this object may be gone.
        if (token.IsCancellationRequested()) {
            // The token is the coroutine's own parameter, so this test reads no member of the
            // launcher.
            co_return;
        }
        // A cancellation that did not come from this token leaves through the returned task; the
        // handler below does not catch what this one throws.
        throw;
    } catch (const std::exception& error) {
        _progress.Fail();
        platform::Log::Error("LoadingScreenLauncher", "LoadAsync", error.what());
    }
}

}  // namespace project::Loading
