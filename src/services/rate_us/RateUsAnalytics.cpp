/*
 * Turns one popup outcome into two analytics events, a "rate_us" event with its own data object
 * and a level action that also carries the elapsed whole seconds.
 */
#include "services/rate_us/RateUsAnalytics.h"

#include <cmath>

#include "services/analytics/core/Analytic.h"
#include "services/analytics/core/AnalyticsParameters.h"
#include "services/analytics/events/LevelActionAnalytics.h"

namespace Dravik::Ratings {

void RateUsAnalyticsEventData::GetData(Analytics::AnalyticsParameters& data) const {
    data.Set("rate_result", static_cast<std::int32_t>(RateResult));
    data.Set("show_reason", ShowReason);
}

void RateUsAnalytics::TrackRate(int score, std::string_view placement, double timeSinceRequest) {
    RateUsAnalyticsEventData data(score, std::string(placement));
    _analytic.TrackEvent("rate_us", Analytics::AnalyticMask(12), &data, true);
    // Score 0 stands for a close, so it never yields "rate_0"; a score of 4 yields "rate_4".
    _levelActions.TrackEvent("rate_us", score == 0 ? std::string("close") : "rate_" + std::to_string(score),
                             RoundSeconds(timeSinceRequest));
}

int RateUsAnalytics::RoundSeconds(double seconds) {
    const double whole = std::floor(seconds);
    const double fraction = seconds - whole;
    // std::round would move halves away from zero, so they are handled here: 2.5 gives 2 and 3.5
    // gives 4.
    if (fraction == 0.5) {
        return static_cast<int>(std::fmod(whole, 2.0) == 0.0 ? whole : whole + 1.0);
    }
    return static_cast<int>(std::round(seconds));
}

}  // namespace Dravik::Ratings
