// A window of the main-menu queue: a full-screen offer that a feature owns and the queue shows in
// turn. The window calls completed exactly once, whatever ends it (closed, declined, failed), and
// at once when it decides not to show after all.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace brevok::Menu {

class IOrderedShowWindow {
public:
    virtual ~IOrderedShowWindow() = default;

    // The window's id: the key of the remote order; unique among registered windows.
    [[nodiscard]] virtual const std::string& WindowOrderId() const = 0;
    // True when a run of the queue ends once this window has been shown.
    [[nodiscard]] virtual bool BreakTheQueueOnShow() const = 0;
    // Whether the window wants to be shown now at placement.
    [[nodiscard]] virtual bool ShouldShowWindow(std::string_view placement) = 0;
    // Shows the window; completed is called when it is over.
    virtual void RequestShowWindow(std::function<void()> completed, std::string_view placement) = 0;
};

}  // namespace brevok::Menu
