// The region rush's three windows of the main-menu queue: the start window, the leaderboard (a won
// stage's rewards wait) and the race-over window. None breaks the queue; each enters its UI state
// with the queue's completion as the state's callback, or completes at once when it should not show.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "menu/shell/IOrderedShowWindow.h"
#include "menu/shell/WindowOrderIds.h"
#include "platform/di/Inject.h"

namespace brevok::RegionRush {

class RegionRushUIStateMachine;
namespace UI {
class RegionRushOpenService;
}

class RegionRushStartWindowQueue final : public Menu::IOrderedShowWindow {
public:
    using Interfaces = platform::di::Interfaces<Menu::IOrderedShowWindow>;
    using Inject = platform::di::Inject<UI::RegionRushOpenService&, RegionRushUIStateMachine&>;
    RegionRushStartWindowQueue(UI::RegionRushOpenService& openService, RegionRushUIStateMachine& stateMachine)
        : _openService(openService), _stateMachine(stateMachine) {}

    [[nodiscard]] const std::string& WindowOrderId() const override { return _windowOrderId; }
    [[nodiscard]] bool BreakTheQueueOnShow() const override { return false; }
    [[nodiscard]] bool ShouldShowWindow(std::string_view placement) override;
    // "autostart" for the first request of the app run, "triggered" afterwards.
    void RequestShowWindow(std::function<void()> completed, std::string_view placement) override;

private:
    UI::RegionRushOpenService& _openService;
    RegionRushUIStateMachine& _stateMachine;
    std::string _windowOrderId{Menu::WindowOrderIds::RegionRushStart};
    bool _isRequested = false;
};

class RegionRushLeaderBoardWindowQueue final : public Menu::IOrderedShowWindow {
public:
    using Interfaces = platform::di::Interfaces<Menu::IOrderedShowWindow>;
    using Inject = platform::di::Inject<UI::RegionRushOpenService&, RegionRushUIStateMachine&>;
    RegionRushLeaderBoardWindowQueue(UI::RegionRushOpenService& openService,
                                     RegionRushUIStateMachine& stateMachine)
        : _openService(openService), _stateMachine(stateMachine) {}

    [[nodiscard]] const std::string& WindowOrderId() const override { return _windowOrderId; }
    [[nodiscard]] bool BreakTheQueueOnShow() const override { return false; }
    [[nodiscard]] bool ShouldShowWindow(std::string_view placement) override;
    // "autostart" until one of its windows has completed in this app run, "triggered" afterwards.
    void RequestShowWindow(std::function<void()> completed, std::string_view placement) override;

private:
    UI::RegionRushOpenService& _openService;
    RegionRushUIStateMachine& _stateMachine;
    std::string _windowOrderId{Menu::WindowOrderIds::RegionRushLeaderboard};
    bool _isRequested = false;
};

class RegionRushRaceIsOverWindowQueue final : public Menu::IOrderedShowWindow {
public:
    using Interfaces = platform::di::Interfaces<Menu::IOrderedShowWindow>;
    using Inject = platform::di::Inject<UI::RegionRushOpenService&, RegionRushUIStateMachine&>;
    RegionRushRaceIsOverWindowQueue(UI::RegionRushOpenService& openService,
                                    RegionRushUIStateMachine& stateMachine)
        : _openService(openService), _stateMachine(stateMachine) {}

    [[nodiscard]] const std::string& WindowOrderId() const override { return _windowOrderId; }
    [[nodiscard]] bool BreakTheQueueOnShow() const override { return false; }
    [[nodiscard]] bool ShouldShowWindow(std::string_view placement) override;
    void RequestShowWindow(std::function<void()> completed, std::string_view placement) override;

private:
    UI::RegionRushOpenService& _openService;
    RegionRushUIStateMachine& _stateMachine;
    std::string _windowOrderId{Menu::WindowOrderIds::RegionRushRaceIsOver};
};

}  // namespace brevok::RegionRush
