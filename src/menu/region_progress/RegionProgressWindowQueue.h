// The main-menu queue's window "region_progress": it wants to show while the bar has progress the
// player has not seen, and its show is the whole animation, so the queue goes on once the screen is
// unlocked again.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "menu/shell/IOrderedShowWindow.h"
#include "menu/shell/WindowOrderIds.h"
#include "platform/di/Inject.h"

namespace brevok::RegionProgress {

class RegionProgressController;

class RegionProgressWindowQueue final : public Menu::IOrderedShowWindow {
public:
    using Interfaces = platform::di::Interfaces<Menu::IOrderedShowWindow>;
    using Inject = platform::di::Inject<RegionProgressController&>;
    explicit RegionProgressWindowQueue(RegionProgressController& controller) : _controller(controller) {}
    RegionProgressWindowQueue(const RegionProgressWindowQueue&) = delete;
    RegionProgressWindowQueue& operator=(const RegionProgressWindowQueue&) = delete;

    [[nodiscard]] const std::string& WindowOrderId() const override { return _windowOrderId; }
    [[nodiscard]] bool BreakTheQueueOnShow() const override { return false; }
    [[nodiscard]] bool ShouldShowWindow(std::string_view placement) override;
    void RequestShowWindow(std::function<void()> completed, std::string_view placement) override;

private:
    RegionProgressController& _controller;
    std::string _windowOrderId{Menu::WindowOrderIds::RegionProgress};
};

}  // namespace brevok::RegionProgress
