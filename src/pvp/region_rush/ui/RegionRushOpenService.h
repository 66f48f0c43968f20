// The one way into the region rush's windows: Open enters the UI state that fits the race (race over
// owed, else the leaderboard while started or while a won stage's rewards wait, else the start) and
// answers whether a state was entered. Inactive, or that state already current: false, and
// completed is neither called nor kept. Keeps no state.
#pragma once

#include <functional>
#include <string_view>

#include "platform/di/Inject.h"

namespace brevok::RegionRush {
class RegionRushProvider;
class RegionRushRaceIsOverController;
class RegionRushStartStateController;
class RegionRushUIStateMachine;
}  // namespace brevok::RegionRush

namespace brevok::RegionRush::UI {

class RegionRushOpenService final {
public:
    using Inject = platform::di::Inject<RegionRushProvider&, RegionRushRaceIsOverController&,
                                        RegionRushStartStateController&, RegionRushUIStateMachine&>;
    RegionRushOpenService(RegionRushProvider& provider, RegionRushRaceIsOverController& raceIsOver,
                          RegionRushStartStateController& startState, RegionRushUIStateMachine& stateMachine)
        : _regionRushProvider(provider),
          _raceIsOverController(raceIsOver),
          _startStateController(startState),
          _uiStateMachine(stateMachine) {}
    RegionRushOpenService(const RegionRushOpenService&) = delete;
    RegionRushOpenService& operator=(const RegionRushOpenService&) = delete;

    // placement travels to the popups' analytics; completed runs when the entered flow ends.
    bool Open(std::string_view placement, std::function<void()> completed = {});
    // Active, not started, and the race-over window is owed.
    [[nodiscard]] bool ShouldShowRaceIsOver() const;
    // Active, not started, and the stage rewards can be collected.
    [[nodiscard]] bool ShouldShowLeaderboardAutomatically() const;
    [[nodiscard]] bool ShouldShowStartAutomatically() const;

private:
    template <class TState>
    bool TryEnter(std::string_view placement, std::function<void()>& completed);

    RegionRushProvider& _regionRushProvider;
    RegionRushRaceIsOverController& _raceIsOverController;
    RegionRushStartStateController& _startStateController;
    RegionRushUIStateMachine& _uiStateMachine;
};

}  // namespace brevok::RegionRush::UI
