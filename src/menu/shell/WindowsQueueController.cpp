/*
 * Runs the registered windows one after another as coroutines. RequestShow refuses a second run,
 * fills the order if it is marked stale and hands over to Run, which takes each window through
 * TryShowWindow (does it want to show?) and ShowWindow (show it and wait for its callback). Once a
 * run has reached the tutorials window, that window is asked again after a shown window. Windows
 * are held as raw pointers, so they must outlive their use here.
 */
#include "menu/shell/WindowsQueueController.h"

#include <memory>

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Log.h"

namespace brevok::Menu {

namespace {

// Clears the in-progress mark however the run ends; a run still waiting on a window when the
// controller goes (the app quits) is destroyed after it, so the mark is left alone then.
class ShowingScope {
public:
    ShowingScope(bool& flag, std::weak_ptr<const bool> alive) : _flag(flag), _alive(std::move(alive)) {
        _flag = true;
    }
    ~ShowingScope() {
        // _flag refers into the controller, so the write is valid only while _alive still exists.
        if (!_alive.expired()) {
            _flag = false;
        }
    }
    ShowingScope(const ShowingScope&) = delete;
    ShowingScope& operator=(const ShowingScope&) = delete;

private:
    bool& _flag;
    std::weak_ptr<const bool> _alive;
};

}  // namespace

void WindowsQueueController::SetupOrder(std::vector<std::string> ids) {
    _windowOrders = std::move(ids);
}

void WindowsQueueController::AddWindow(IOrderedShowWindow& window, std::string placement) {
    const std::string& id = window.WindowOrderId();
    // Checked before either container changes, so a throw leaves both as they were.
    if (_windowOrdersPlacements.find(id) != _windowOrdersPlacements.end()) {
        throw std::invalid_argument("WindowsQueueController->AddWindow: a window with id '" + id +
                                    "' is already registered");
    }
    _windowOrdersPlacements.emplace(id, std::move(placement));
    _allWindows.push_back(&window);
    _isWindowsOrdered = false;
}

std::vector<IOrderedShowWindow*> WindowsQueueController::OrderedWindows() {
    TryFillOrderedWindows(false);
    return _orderedWindows;
}

void WindowsQueueController::TryFillOrderedWindows(bool force) {
    if (!force && _isWindowsOrdered) {
        return;
    }
    _orderedWindows.clear();
    std::vector<IOrderedShowWindow*> rest = _allWindows;
    // Each match moves from rest to the result, so an id listed twice places its window once, and
    // an id with no registered window is skipped. With the order banner, albums, banner and the
    // registrations albums, rate_us, banner, the result is banner, albums, then the leftover
    // rate_us.
    for (const std::string& id : _windowOrders) {
        auto found = std::find_if(rest.begin(), rest.end(), [&](const IOrderedShowWindow* window) {
            return window->WindowOrderId() == id;
        });
        if (found != rest.end()) {
            _orderedWindows.push_back(*found);
            rest.erase(found);
        }
    }
    _orderedWindows.insert(_orderedWindows.end(), rest.begin(), rest.end());
    _isWindowsOrdered = true;
}

std::string WindowsQueueController::TryGetCurrentPlacement(const IOrderedShowWindow& window) const {
    auto found = _windowOrdersPlacements.find(window.WindowOrderId());
    return found != _windowOrdersPlacements.end() ? found->second : std::string();
}

platform::Task<bool> WindowsQueueController::RequestShow(platform::CancellationToken token) {
    if (_isShowing) {
        co_return false;
    }
    TryFillOrderedWindows(false);
    // With nothing registered the request counts as done, and the in-progress mark is never set.
    if (_orderedWindows.empty()) {
        co_return true;
    }
    auto run = [this](platform::CancellationToken runToken) { return Run(std::move(runToken)); };
    co_return co_await run(std::move(token));
}

platform::Task<bool> WindowsQueueController::Run(platform::CancellationToken token) {
    // Forgets the window remembered by the last run, so tutorials are asked again only after this
    // run has reached them.
    _tutorialsOrderedShowWindow = nullptr;
    ShowingScope showing(_isShowing, _alive);
    // A copy: a window added during the run joins the next one.
    const std::vector<IOrderedShowWindow*> windows = _orderedWindows;
    for (IOrderedShowWindow* window : windows) {
        const std::string placement = TryGetCurrentPlacement(*window);
        auto tryShow = [this](IOrderedShowWindow& shown, const std::string& where) {
            return TryShowWindow(shown, where);
        };
        if (!co_await tryShow(*window, placement)) {
            continue;
        }
        // Cancellation is looked at only after a window has completed: it does not cut short an
        // open window, and windows that decline are passed over without checking the token.
        if (token.IsCancellationRequested() || window->BreakTheQueueOnShow()) {
            break;
        }
        auto tryTutorial = [this](const std::string& where) { return TryShowTutorialIfNeed(where); };
        // The tutorials window is asked with the placement of the window just shown, not its own.
        // If menu_tutorials comes before banner and declines, it is asked again once banner has
        // completed, and showing then ends the run. If it comes after banner, nothing is
        // remembered yet and the queue goes on.
        if (co_await tryTutorial(placement)) {
            break;
        }
    }
    co_return true;
}

platform::Task<bool> WindowsQueueController::TryShowWindow(IOrderedShowWindow& window,
                                                           const std::string& placement) {
    // Remembered before it is asked, so a tutorials window that declines now can still show after
    // a later window.
    if (window.WindowOrderId() == TutorialsWindowId) {
        _tutorialsOrderedShowWindow = &window;
    }
    bool should = false;
    try {
        should = window.ShouldShowWindow(placement);
    } catch (const std::exception& error) {
        platform::Log::Error("WindowsQueueController", "TryShowWindow",
                             "window '" + window.WindowOrderId() + "' failed to answer: " + error.what());
        co_return false;
    }
    if (!should) {
        co_return false;
    }
    auto show = [this](IOrderedShowWindow& shown, const std::string& where) {
        return ShowWindow(shown, where);
    };
    co_await show(window, placement);
    co_return true;
}

platform::Task<bool> WindowsQueueController::TryShowTutorialIfNeed(const std::string& placement) {
    if (_tutorialsOrderedShowWindow == nullptr) {
        co_return false;
    }
    IOrderedShowWindow& tutorials = *_tutorialsOrderedShowWindow;
    bool should = false;
    try {
        should = tutorials.ShouldShowWindow(placement);
    } catch (const std::exception& error) {
        platform::Log::Error("WindowsQueueController", "TryShowTutorialIfNeed",
                             std::string("the tutorials window failed to answer: ") + error.what());
        co_return false;
    }
    if (!should) {
        co_return false;
    }
    auto show = [this](IOrderedShowWindow& shown, const std::string& where) {
        return ShowWindow(shown, where);
    };
    co_await show(tutorials, placement);
    co_return true;
}

platform::Task<void> WindowsQueueController::ShowWindow(IOrderedShowWindow& window,
                                                        const std::string& placement) {
    // The callback keeps its own copy of the source, since a window may call it long after
    // RequestShowWindow has returned.
    platform::TaskCompletionSource<void> shown;
    try {
        window.RequestShowWindow([shown]() mutable { shown.TrySetResult(); }, placement);
    } catch (const std::exception& error) {
        // A window that throws while showing counts as done, so the queue goes on.
        platform::Log::Error("WindowsQueueController", "ShowWindow",
                             "window '" + window.WindowOrderId() + "' failed to show: " + error.what());
        shown.TrySetResult();
    }
    // Awaited outside the try because C++ does not allow co_await in a catch handler; the handler
    // only marks the result, and this wait then ends for a failed window too.
    co_await shown.Task();
}

}  // namespace brevok::Menu
