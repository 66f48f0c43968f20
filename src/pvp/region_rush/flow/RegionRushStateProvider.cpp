/*
 * Reads the flags from the state system on each call and passes a win to the win streak without
 * checking a flag first.
 */
#include "pvp/region_rush/flow/RegionRushStateProvider.h"

#include "pvp/region_rush/model/RegionRushStateSystem.h"
#include "pvp/region_rush/stages/RegionRushPlayerWinStreakSystem.h"

namespace brevok::RegionRush {

bool RegionRushStateProvider::IsSystemActive() const {
    return _state.IsActive();
}

bool RegionRushStateProvider::IsSystemStarted() const {
    return _state.IsStarted();
}

void RegionRushStateProvider::IncreaseWinCount() {
    _winStreak.OnWinRequested();
}

}  // namespace brevok::RegionRush
