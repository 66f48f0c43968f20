/*
 * Recomputes the bar from current state whenever the start-up run or the scene loader reports a
 * change. The handlers ignore their event arguments and go through UpdateProgress, which adds
 * nothing up between calls, so a repeated event does no harm. The stop flag is never cleared, so a
 * stopped controller cannot be started again.
 */
#include "app/loading/LoadingProgressController.h"

#include "app/loading/AppInitializationController.h"
#include "app/loading/ILoadingView.h"
#include "app/loading/SmoothSceneLoader.h"

namespace project::Loading {

using EStatus = AppInitializationProgress::EStatus;

LoadingProgressController::LoadingProgressController(AppInitializationController& appInitialization,
                                                     SmoothSceneLoader& sceneLoader,
                                                     const LoadingConfig& config, ILoadingView& view)
    : _appInitialization(appInitialization), _sceneLoader(sceneLoader), _config(config), _view(view) {}

LoadingProgressController::~LoadingProgressController() = default;

void LoadingProgressController::Start() {
    _subscriptions.Add(_appInitialization.ProgressChanged,
                       [this](AppInitializationProgress) { UpdateProgress(false); });
    _subscriptions.Add(_sceneLoader.ProgressChanged, [this](float) { UpdateProgress(false); });
    _subscriptions.Add(_sceneLoader.Activated, [this] { UpdateProgress(false); });
    UpdateProgress(true);
}

void LoadingProgressController::Stop() {
    // Clearing the subscriptions is not enough, because MarkGameReady calls UpdateProgress
    // directly.
    _isStopped = true;
    _subscriptions.Clear();
}

// Meant for a config that waits for the game: without the wait the divisor has no unit for it, and
// a full bar would pass 1.
void LoadingProgressController::MarkGameReady() {
    _isGameReady = true;
    UpdateProgress(false);
}

void LoadingProgressController::Fail() {
    Stop();
    _view.StopProgress();
}

void LoadingProgressController::UpdateProgress(bool immediately) {
    if (_isStopped) {
        return;
    }
    const AppInitializationProgress& p = _appInitialization.Progress();
    std::string step;
    if (p.Status != EStatus::Succeeded) {
        step = p.CurrentStep;
    } else if (_sceneLoader.Progress() < 1.0f) {
        step = "scene_loading";
    } else if (!_sceneLoader.IsActivated()) {
        step = "scene_activation";
    } else if (_config.IsWaitForGameInit && !_isGameReady) {
        step = "game_initialization";
    }
    const bool ok = p.Status != EStatus::Failed && p.Status != EStatus::Canceled;
    // The immediate call from Start places the bar even if the run has already failed.
    if (ok || immediately) {
        float units = _sceneLoader.Progress();
        units += static_cast<float>(p.CompletedSteps);
        units += _sceneLoader.IsActivated() ? 1.0f : 0.0f;
        units += _isGameReady ? 1.0f : 0.0f;
        // With 9 steps and the wait on, the divisor is 12: all steps done and the scene loaded but
        // held give 10 / 12, about 0.83. The added 2 keeps the divisor above zero when there are
        // no steps.
        const int divisor = p.TotalSteps + (_config.IsWaitForGameInit ? 1 : 0) + 2;
        const float fraction = units / static_cast<float>(divisor);
        if (immediately || fraction != _progress) {
            _progress = fraction;
            _view.ChangeProgress(fraction, immediately);
        }
    }
    // After the fraction, so listeners of a new phase read the bar it starts at.
    if (step != _currentStep) {
        _currentStep = step;
        StepChanged.Invoke(_currentStep);
    }
    // Runs last, so StepChanged has already named the step that failed.
    if (!ok) {
        Fail();
    }
}

}  // namespace project::Loading
