// The loading scene's service: shows the loading view, loads the main scene with its activation held
// while the start-up steps run, then lets it finish, (optionally) waits for the first level, makes it
// the active scene, waits for the bar to reach its last value, hides the view and unloads the scene
// at build index 1.
//
// A start-up that failed or was cancelled ends the flow quietly: the main scene stays held and the
// view stays with its bar stopped. Disposing cancels the flow (the bar stops, nothing is logged);
// any other error stops the bar and is logged once. Main thread only.
#pragma once

#include <functional>

#include "app/loading/LoadingConfig.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"

namespace project::Loading {

class AppInitializationController;
class ILoadingView;
class LoadingProgressController;
class SmoothSceneLoader;

class LoadingScreenLauncher final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    // isGameInitialized answers whether the first level is ready; it is asked only when the config waits.
    LoadingScreenLauncher(ILoadingView& view, LoadingProgressController& progress,
                          const LoadingConfig& config, SmoothSceneLoader& sceneLoader,
                          AppInitializationController& appInitialization,
                          std::function<bool()> isGameInitialized = {});
    ~LoadingScreenLauncher() override;
    LoadingScreenLauncher(const LoadingScreenLauncher&) = delete;
    LoadingScreenLauncher& operator=(const LoadingScreenLauncher&) = delete;

    // Shows the view, starts the bar and the flow (not awaited).
    void Initialize() override;
    void Dispose() override;

    // Raised when the main scene has been made active.
    platform::Event<> MainSceneActivated;
    // Raised when the view is hidden and the flow has ended.
    platform::Event<> Finished;

private:
    platform::Task<> LoadAsync(platform::CancellationToken token);

    ILoadingView& _view;
    LoadingProgressController& _progress;
    LoadingConfig _config;
    SmoothSceneLoader& _sceneLoader;
    AppInitializationController& _appInitialization;
    std::function<bool()> _isGameInitialized;
    platform::CancellationTokenSource _lifetime;
    platform::Task<> _loading;
    bool _disposed = false;
};

}  // namespace project::Loading
