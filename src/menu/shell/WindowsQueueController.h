// The ordered queue of menu windows: the configured order first, every other registered window
// after it in registration order. One run asks each window in turn and shows those that want to,
// one at a time, waiting for each to complete; it stops after a window with the break flag, after
// a cancel, or once the remembered tutorials window has shown. A run always ends with the queue
// usable again: the in-progress mark is cleared on every exit, a throwing window is logged and
// counts as done, and a window that never completes holds only its own run. Main thread only.
#pragma once

#include <memory>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "menu/shell/IOrderedShowWindow.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace brevok::Menu {

class WindowsQueueController final {
public:
    static constexpr std::string_view TutorialsWindowId = "menu_tutorials";

    WindowsQueueController() = default;
    WindowsQueueController(const WindowsQueueController&) = delete;
    WindowsQueueController& operator=(const WindowsQueueController&) = delete;

    // Replaces the configured order; registrations stay.
    void SetupOrder(std::vector<std::string> ids);
    // Registers a window under placement; a second window with an id already registered is a
    // broken invariant (std::invalid_argument, nothing added).
    void AddWindow(IOrderedShowWindow& window, std::string placement);
    // One run; false at once while another run is in progress, true when it ran to its end.
    platform::Task<bool> RequestShow(platform::CancellationToken token = {});

    [[nodiscard]] bool IsShowing() const { return _isShowing; }
    // The run order as the next run would use it.
    [[nodiscard]] std::vector<IOrderedShowWindow*> OrderedWindows();

private:
    platform::Task<bool> Run(platform::CancellationToken token);
    void TryFillOrderedWindows(bool force);
    [[nodiscard]] std::string TryGetCurrentPlacement(const IOrderedShowWindow& window) const;
    platform::Task<bool> TryShowWindow(IOrderedShowWindow& window, const std::string& placement);
    platform::Task<bool> TryShowTutorialIfNeed(const std::string& placement);
    platform::Task<void> ShowWindow(IOrderedShowWindow& window, const std::string& placement);

    std::vector<std::string> _windowOrders;
    std::vector<IOrderedShowWindow*> _allWindows;
    std::map<std::string, std::string, std::less<>> _windowOrdersPlacements;
    std::vector<IOrderedShowWindow*> _orderedWindows;
    bool _isWindowsOrdered = false;
    bool _isShowing = false;
    IOrderedShowWindow* _tutorialsOrderedShowWindow = nullptr;
    // Expires with the controller, for runs that outlive it.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace brevok::Menu
