/*
 * Spreads drawing and animation over the registered bar views. Registry events bring views in and
 * out, while two flags record whether the initialize hook has run and whether bars are wanted, so
 * the two may happen in either order. The animation methods work out a duration, wrap the view
 * call in a lambda and leave the fan-out and the waiting to ProcessViewsAsync. That coroutine
 * borrows its task array from a pool the controller owns, which saves allocations when steps
 * follow one another.
 */
#include "menu/region_progress/RegionProgressViewController.h"

#include <utility>

#include "menu/region_progress/IRegionProgressView.h"
#include "menu/region_progress/RegionProgressDataFactory.h"
#include "menu/region_progress/RegionProgressVisualConfig.h"
#include "menu/region_progress/UIRegionProgressViewsContainer.h"
#include "platform/async/FrameAwaitables.h"

namespace brevok::RegionProgress {
namespace {

// Lends one array of awaitables for a step and gives it back cleared however the step ends,
// the step's frame being destroyed by a scheduler that goes away included.
class RentedTasks {
public:
    // Takes the most recently returned array, or starts with a new one when the pool is empty.
    // Overlapping steps thus hold separate arrays, and the pool grows no larger than the number of
    // steps that ran at the same time.
    RentedTasks(const std::shared_ptr<std::vector<std::vector<platform::Task<>>>>& pool, std::size_t length)
        : _pool(pool) {
        if (!pool->empty()) {
            _tasks = std::move(pool->back());
            pool->pop_back();
        }
        if (_tasks.capacity() < length) {
            _tasks.reserve(length);
        }
    }
    RentedTasks(const RentedTasks&) = delete;
    RentedTasks& operator=(const RentedTasks&) = delete;
    ~RentedTasks() {
        // Destroys the tasks but keeps the vector's capacity, which is what makes the array worth
        // returning.
        _tasks.clear();
        if (auto pool = _pool.lock()) {
            pool->push_back(std::move(_tasks));
        }
    }

    [[nodiscard]] std::vector<platform::Task<>>& Tasks() { return _tasks; }

private:
    // Weak, so a step still suspended does not keep the pool alive; once the controller is gone,
    // lock() yields null and the array is simply freed.
    std::weak_ptr<std::vector<std::vector<platform::Task<>>>> _pool;
    std::vector<platform::Task<>> _tasks;
};

}  // namespace

RegionProgressViewController::RegionProgressViewController(RegionProgressDataFactory& dataFactory,
                                                           RegionProgressVisualConfig& visualConfig,
                                                           UIRegionProgressViewsContainer& viewsContainer,
                                                           UIRegionProgressBarFactory& barFactory,
                                                           UIRegionProgressBarLevelFactory& levelFactory)
    : _regionProgressDataFactory(dataFactory),
      _regionProgressVisualConfig(visualConfig),
      _viewsContainer(viewsContainer),
      _uiRegionProgressBarFactory(barFactory),
      _uiRegionProgressBarLevelFactory(levelFactory) {}

void RegionProgressViewController::Initialize() {
    _subscriptions.Add(_viewsContainer.Registered, [this](IRegionProgressView& view) { OnViewRegistered(view); });
    _subscriptions.Add(_viewsContainer.Unregistered,
                       [this](IRegionProgressView& view) { OnViewUnregistered(view); });
    // A copy, so a view that registers or unregisters during the loop cannot invalidate the
    // iteration.
    const std::vector<IRegionProgressView*> registered = _viewsContainer.ActiveViews();
    for (IRegionProgressView* view : registered) {
        OnViewRegistered(*view);
    }
    // Set last: until then Show and Hide merely record the wish, and the loop above draws the bars
    // through OnViewRegistered.
    _isInitialized = true;
}

// Stops following the registry; bars already drawn stay, and both flags keep their values.
void RegionProgressViewController::Dispose() {
    _subscriptions.Clear();
}

// The flag is set before the early return, so a call ahead of Initialize is not lost. Its data is,
// however: the bar drawn later comes from CreateCurrent.
void RegionProgressViewController::Show(const RegionProgressDataContainer& data) {
    _isShowing = true;
    if (!_isInitialized) {
        return;
    }
    const std::vector<IRegionProgressView*> views = _viewsContainer.ActiveViews();
    for (IRegionProgressView* view : views) {
        view->Show(data);
    }
}

void RegionProgressViewController::Hide() {
    _isShowing = false;
    if (!_isInitialized) {
        return;
    }
    const std::vector<IRegionProgressView*> views = _viewsContainer.ActiveViews();
    for (IRegionProgressView* view : views) {
        view->DespawnCurrentProgressBar();
    }
}

// Setup has to come before Show, since it hands the view the factories for the bar and its
// markers.
void RegionProgressViewController::OnViewRegistered(IRegionProgressView& view) {
    view.Setup(_uiRegionProgressBarFactory, _uiRegionProgressBarLevelFactory);
    if (_isShowing) {
        view.Show(_regionProgressDataFactory.CreateCurrent());
    }
}

void RegionProgressViewController::OnViewUnregistered(IRegionProgressView& view) {
    view.DespawnCurrentProgressBar();
}

platform::Task<> RegionProgressViewController::PlayProgressAnimationAsync(float fromProgress, float toProgress,
                                                                          float durationScale,
                                                                          platform::CancellationToken token) {
    // The scale multiplies the configured time: 0.8 configured with a scale of 0.5 gives 0.4. The
    // lambda captures by value because it runs on in a coroutine that can outlast this call.
    const float duration = _regionProgressVisualConfig.ProgressBarDuration() * durationScale;
    return ProcessViewsAsync(
        [fromProgress, toProgress, duration](IRegionProgressView& view, platform::CancellationToken cancel) {
            return view.PlayProgressAnimationAsync(fromProgress, toProgress, duration, std::move(cancel));
        },
        std::move(token));
}

platform::Task<> RegionProgressViewController::PlayLevelCompletedAsync(int indexInStage, float durationScale,
                                                                       platform::CancellationToken token) {
    const float duration = _regionProgressVisualConfig.ChangeLevelStateDuration() * durationScale;
    return ProcessViewsAsync(
        [indexInStage, duration](IRegionProgressView& view, platform::CancellationToken cancel) {
            return view.PlayLevelCompletedAsync(indexInStage, duration, std::move(cancel));
        },
        std::move(token));
}

platform::Task<> RegionProgressViewController::PlayLevelCurrentAsync(int indexInStage, float durationScale,
                                                                     platform::CancellationToken token) {
    const float duration = _regionProgressVisualConfig.ChangeLevelStateDuration() * durationScale;
    return ProcessViewsAsync(
        [indexInStage, duration](IRegionProgressView& view, platform::CancellationToken cancel) {
            return view.PlayLevelCurrentAsync(indexInStage, duration, std::move(cancel));
        },
        std::move(token));
}

// Takes the data by value and moves it into the lambda, which lives in the coroutine's frame, so
// the caller's object may go away while the views still animate.
platform::Task<> RegionProgressViewController::PlayProgressBarChangeAsync(RegionProgressDataContainer data,
                                                                          float durationScale,
                                                                          platform::CancellationToken token) {
    const float duration = _regionProgressVisualConfig.ChangeProgressBarDuration() * durationScale;
    return ProcessViewsAsync(
        [data = std::move(data), duration](IRegionProgressView& view, platform::CancellationToken cancel) {
            return view.PlayProgressBarChangeAsync(data, duration, std::move(cancel));
        },
        std::move(token));
}

// Both parameters are taken by value, so they live in the coroutine's frame across suspensions;
// references could dangle there.
platform::Task<> RegionProgressViewController::ProcessViewsAsync(ViewStep func, platform::CancellationToken token) {
    if (_viewsContainer.ActiveViews().empty()) {
        co_return;
    }
    const std::vector<IRegionProgressView*> views = _viewsContainer.ActiveViews();
    RentedTasks rented(_taskArrays, views.size());
    std::vector<platform::Task<>>& tasks = rented.Tasks();
    for (IRegionProgressView* view : views) {
        if (view->Exists()) {
            // The wait below only polls task states, so a task has to make progress from its
            // creation, without being awaited.
            tasks.push_back(func(*view, token));
        }
    }
    // Reached when views are registered but none of them still exists; the borrowed array goes
    // back to the pool on return.
    if (tasks.empty()) {
        co_return;
    }
    // Done when every view has finished, or as soon as one has failed or was canceled.
    co_await platform::WaitUntil(
        [&tasks] {
            bool allDone = true;
            for (const platform::Task<>& task : tasks) {
                if (task.IsFaulted() || task.IsCanceled()) {
                    return true;
                }
                allDone = allDone && task.IsCompleted();
            }
            return allDone;
        },
        token);
    // With every task completed this awaits nothing. Otherwise, awaiting a failed or canceled task
    // is what carries its exception to the caller.
    for (const platform::Task<>& task : tasks) {
        if (!task.IsCompleted()) {
            co_await task;
        }
    }
}

}  // namespace brevok::RegionProgress
