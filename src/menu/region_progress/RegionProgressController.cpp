/*
 * A show process runs under the cancellation source held in _showCTS. Starting another show or
 * deactivating cancels that source first, while a process that ends by itself clears it through
 * the callback it was given. The active flag gates Show and HasUnshownProgress, so an inactive bar
 * neither animates nor reports progress.
 */
#include "menu/region_progress/RegionProgressController.h"

#include <exception>

#include "menu/region_progress/RegionProgressDisplayController.h"
#include "menu/region_progress/RegionProgressViewController.h"
#include "platform/async/OperationCanceledError.h"

namespace brevok::RegionProgress {

void RegionProgressController::TryActivate() {
    if (_isActive) {
        return;
    }
    _isActive = true;
    _regionProgressDisplayController.Show();
}

void RegionProgressController::TryDeactivate() {
    if (!_isActive) {
        return;
    }
    _isActive = false;
    CancelShowProcess();
    _regionProgressViewController.Hide();
}

bool RegionProgressController::HasUnshownProgress() {
    return _isActive && _regionProgressDisplayController.HasUnshownProgress();
}

void RegionProgressController::Show(std::function<void()> completed) {
    if (!_isActive) {
        return;
    }
    CancelShowProcess();
    _showCTS.emplace();
    const platform::CancellationToken token = _showCTS->Token();
    std::weak_ptr<const bool> alive = _alive;
    // The alive check has to come first because the conditions after it read members; once the
    // controller is gone it fails and only completed runs.
    auto callback = [this, alive, token, completed = std::move(completed)] {
        // A newer show owns the source by now; only the current process clears it.
        if (!alive.expired() && _showCTS && !_showCTS->IsCancellationRequested() &&
            !token.IsCancellationRequested()) {
            _showCTS.reset();
        }
        if (completed) {
            completed();
        }
    };
    ShowAsync(token, std::move(callback)).Forget();
}

void RegionProgressController::CancelShowProcess() {
    if (!_showCTS) {
        return;
    }
    if (!_showCTS->IsCancellationRequested()) {
        _showCTS->Cancel();
    }
    _showCTS.reset();
}

platform::Task<> RegionProgressController::ShowAsync(platform::CancellationToken token,
                                                     std::function<void()> callback) {
    std::exception_ptr failure;
    try {
        platform::Task<> animation = _regionProgressDisplayController.ShowAnimationAsync(token);
        co_await animation;
    } catch (const platform::OperationCanceledError&) {
        // Cancellation of this show's own token is a normal end; the same error with the token
        // still live is kept as a failure.
        if (!token.IsCancellationRequested()) {
            failure = std::current_exception();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Runs after the try block whatever the outcome, and before the rethrow, so the completion is
    // not lost when the animation failed.
    callback();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace brevok::RegionProgress
