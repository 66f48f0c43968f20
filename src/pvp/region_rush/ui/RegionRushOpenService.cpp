/*
 * Picks one UI state for the current race and hands it to the state machine. Open tests the cases
 * in a fixed order and returns at the first match, so the order decides what the player sees when
 * several hold. The ShouldShow queries only read state and enter nothing.
 */
#include "pvp/region_rush/ui/RegionRushOpenService.h"

#include "pvp/region_rush/flow/RegionRushProvider.h"
#include "pvp/region_rush/windows/RegionRushRaceIsOverController.h"
#include "pvp/region_rush/windows/RegionRushStartStateController.h"
#include "pvp/region_rush/windows/RegionRushUIStateMachine.h"

namespace brevok::RegionRush::UI {

bool RegionRushOpenService::Open(std::string_view placement, std::function<void()> completed) {
    if (!_regionRushProvider.IsSystemActive()) {
        return false;
    }
    // Tested before the rewards: when the race-over window is owed and a won stage is also
    // collectable, race over wins.
    if (ShouldShowRaceIsOver()) {
        return TryEnter<States::RegionRushRaceIsOverUIState>(placement, completed);
    }
    // A race that is not started still leads to the leaderboard while rewards wait, so the start
    // window cannot hide them.
    if (_regionRushProvider.IsSystemStarted() || _regionRushProvider.CanCollectStageRewards()) {
        return TryEnter<States::RegionRushLeaderboardUIState>(placement, completed);
    }
    return TryEnter<States::RegionRushStartUIState>(placement, completed);
}

bool RegionRushOpenService::ShouldShowRaceIsOver() const {
    return _regionRushProvider.IsSystemActive() && !_regionRushProvider.IsSystemStarted() &&
           _raceIsOverController.IsShowRequested();
}

bool RegionRushOpenService::ShouldShowLeaderboardAutomatically() const {
    return _regionRushProvider.IsSystemActive() && !_regionRushProvider.IsSystemStarted() &&
           _regionRushProvider.CanCollectStageRewards();
}

bool RegionRushOpenService::ShouldShowStartAutomatically() const {
    return _startStateController.ShouldShowStartWindow();
}

// Takes completed by reference so that it is moved from only when a state is really entered.
template <class TState>
bool RegionRushOpenService::TryEnter(std::string_view placement, std::function<void()>& completed) {
    if (_uiStateMachine.IsCurrent<TState>()) {
        return false;
    }
    _uiStateMachine.Enter<TState>(placement, std::move(completed));
    return true;
}

}  // namespace brevok::RegionRush::UI
