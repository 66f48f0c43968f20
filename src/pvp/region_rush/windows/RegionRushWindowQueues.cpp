/*
 * Lets the main-menu queue open the region rush flows. Each request asks the open service again,
 * since the answer may have changed after ShouldShowWindow, and a refusal calls completed at once
 * so the queue can go on. The queue's own placement is ignored; the states get one of the two
 * names below.
 */
#include "pvp/region_rush/windows/RegionRushWindowQueues.h"

#include "pvp/region_rush/ui/RegionRushOpenService.h"
#include "pvp/region_rush/windows/RegionRushUIStateMachine.h"

namespace brevok::RegionRush {

namespace {
constexpr std::string_view Autostart = "autostart";
constexpr std::string_view Triggered = "triggered";
}  // namespace

bool RegionRushStartWindowQueue::ShouldShowWindow(std::string_view) {
    return _openService.ShouldShowStartAutomatically();
}

void RegionRushStartWindowQueue::RequestShowWindow(std::function<void()> completed, std::string_view) {
    // Read before the flag is set. A refused request also counts: if the first is refused, the
    // second opens as "triggered".
    const bool first = !_isRequested;
    _isRequested = true;
    if (!_openService.ShouldShowStartAutomatically()) {
        completed();
        return;
    }
    _stateMachine.Enter<States::RegionRushStartUIState>(first ? Autostart : Triggered, std::move(completed));
}

bool RegionRushLeaderBoardWindowQueue::ShouldShowWindow(std::string_view) {
    return _openService.ShouldShowLeaderboardAutomatically();
}

void RegionRushLeaderBoardWindowQueue::RequestShowWindow(std::function<void()> completed, std::string_view) {
    // The flag is set before completed runs, so a request made from inside completed is already
    // "triggered". The refusal below uses the same wrapper and sets it too.
    auto complete = [this, completed = std::move(completed)] {
        _isRequested = true;
        completed();
    };
    if (!_openService.ShouldShowLeaderboardAutomatically()) {
        complete();
        return;
    }
    _stateMachine.Enter<States::RegionRushLeaderboardUIState>(_isRequested ? Triggered : Autostart,
                                                              std::move(complete));
}

bool RegionRushRaceIsOverWindowQueue::ShouldShowWindow(std::string_view) {
    return _openService.ShouldShowRaceIsOver();
}

void RegionRushRaceIsOverWindowQueue::RequestShowWindow(std::function<void()> completed, std::string_view) {
    if (!_openService.ShouldShowRaceIsOver()) {
        completed();
        return;
    }
    // Keeps no request flag, so even the run's first race-over window is "triggered".
    _stateMachine.Enter<States::RegionRushRaceIsOverUIState>(Triggered, std::move(completed));
}

}  // namespace brevok::RegionRush
