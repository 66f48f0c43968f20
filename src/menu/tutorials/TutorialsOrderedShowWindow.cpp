/*
 * Sorts the menu starters once at construction, then scans that fixed order whenever the queue
 * asks whether to show the window or to show it. Both questions go through FindStarter, so they
 * apply the same test, but each asks the starters afresh.
 */
#include "menu/tutorials/TutorialsOrderedShowWindow.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "platform/core/Log.h"

namespace Dravik::Tutorials {

TutorialsOrderedShowWindow::TutorialsOrderedShowWindow(std::vector<IUIMenuTutorialStarter*> starters,
                                                       const TutorialsMenuQueueConfig& config)
    : _starters(std::move(starters)) {
    const auto& queue = config.StartersQueue();
    // A starter missing from the queue gets -1 and so sorts before index 0. With queue {a, b} and
    // starters bound as b, x, a the positions are 1, -1, 0, giving x, a, b. The stable sort keeps
    // binding order among equal positions.
    auto position = [&](const IUIMenuTutorialStarter* starter) {
        auto found = std::find(queue.begin(), queue.end(), starter->StarterId());
        return found == queue.end() ? -1 : static_cast<int>(found - queue.begin());
    };
    std::stable_sort(_starters.begin(), _starters.end(),
                     [&](const IUIMenuTutorialStarter* a, const IUIMenuTutorialStarter* b) {
                         return position(a) < position(b);
                     });
}

IUIMenuTutorialStarter* TutorialsOrderedShowWindow::FindStarter(std::string_view placement) const {
    for (IUIMenuTutorialStarter* starter : _starters) {
        if (starter->CanBeStarted(placement)) {
            return starter;
        }
    }
    return nullptr;
}

bool TutorialsOrderedShowWindow::ShouldShowWindow(std::string_view placement) {
    return FindStarter(placement) != nullptr;
}

void TutorialsOrderedShowWindow::RequestShowWindow(std::function<void()> completed,
                                                   std::string_view placement) {
    IUIMenuTutorialStarter* starter = FindStarter(placement);
    // Reached when no starter can start any more, even if ShouldShowWindow said yes earlier.
    if (starter == nullptr) {
        completed();
        return;
    }
    // Shared so that whichever path ends the window (the tutorial's end or a failed start) calls once.
    auto once = std::make_shared<std::function<void()>>(std::move(completed));
    // The callback is moved out and the shared slot cleared before the call, so a second finish,
    // even one made from inside the callback, finds it empty and does nothing.
    auto finish = [once] {
        if (*once) {
            auto callback = std::move(*once);
            *once = nullptr;
            callback();
        }
    };
    try {
        // The flag is ignored: completed or cancelled, the window ends the same way.
        starter->TryStart(placement, [finish](bool) { finish(); });
    } catch (const std::exception& error) {
        platform::Log::Error("TutorialsOrderedShowWindow", "RequestShowWindow",
                             "starter '" + starter->StarterId() + "' failed: " + error.what());
        finish();
    }
}

}  // namespace Dravik::Tutorials
