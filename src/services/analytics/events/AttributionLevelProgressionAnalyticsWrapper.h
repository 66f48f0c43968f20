// Level milestones for the attribution back end: winning level 1, every fourth level up to 44,
// then 47 and 50 sends "level_complete_<n>" (mask 1, common data only).
#pragma once

#include "platform/di/Inject.h"
#include "services/analytics/core/Analytic.h"

namespace Dravik::Analytics {

class AttributionLevelProgressionAnalyticsWrapper final {
public:
    using Inject = platform::di::Inject<Analytic&>;
    explicit AttributionLevelProgressionAnalyticsWrapper(Analytic& analytic) : _analytic(analytic) {}

    // True when the level was a milestone and its event went out.
    bool TryTrackAttributionLevelComplete(int levelNumber, bool isWin);
    [[nodiscard]] static bool IsMilestone(int levelNumber);

private:
    Analytic& _analytic;
};

}  // namespace Dravik::Analytics
