/*
 * Sends an event for a won level when its number is in a fixed table, and tells the caller whether
 * it did.
 */
#include "services/analytics/events/AttributionLevelProgressionAnalyticsWrapper.h"

#include <algorithm>
#include <array>
#include <string>

namespace Dravik::Analytics {
namespace {

constexpr std::array<int, 14> Milestones{1, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 47, 50};

}  // namespace

bool AttributionLevelProgressionAnalyticsWrapper::IsMilestone(int levelNumber) {
    return std::find(Milestones.begin(), Milestones.end(), levelNumber) != Milestones.end();
}

bool AttributionLevelProgressionAnalyticsWrapper::TryTrackAttributionLevelComplete(int levelNumber, bool isWin) {
    // Winning level 8 sends "level_complete_8"; losing it, or winning level 9, sends nothing.
    // Earlier wins are not remembered here, so a repeated win sends the event again.
    if (!isWin || !IsMilestone(levelNumber)) {
        return false;
    }
    _analytic.TrackEvent("level_complete_" + std::to_string(levelNumber), EAnalytic::ATTRIBUTION, true);
    return true;
}

}  // namespace Dravik::Analytics
