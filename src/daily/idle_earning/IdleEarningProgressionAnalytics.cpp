/*
 * Reports idle earning actions as one event type that differs by its action text. A claim also
 * sends a second event carrying a progress percentage and the minutes paid for.
 */
#include "daily/idle_earning/IdleEarningProgressionAnalytics.h"

#include "services/analytics/core/Analytic.h"
#include "services/analytics/core/AnalyticsParameters.h"
#include "services/analytics/core/EAnalytic.h"
#include "services/analytics/events/MetaProgressionAnalytics.h"

namespace brevok::IdleEarning {

namespace Analytics = Dravik::Analytics;

void IdleRewardActionAnalyticsEventData::GetData(Analytics::AnalyticsParameters& data) const {
    data.Set("action", _action);
}

void IdleEarningProgressionAnalytics::TrackActionEvent(std::string_view action) {
    // Copies the text, so the event data does not depend on the caller's buffer.
    const IdleRewardActionAnalyticsEventData data{std::string(action)};
    _analytic.TrackEvent("idle_reward_action",
                         Analytics::EAnalytic::REGIONAL_ANALYTICS | Analytics::EAnalytic::CLOUD, &data, true);
}

void IdleEarningProgressionAnalytics::TrackIdleRewardClaim(int idleSeconds, int maxIdleMinutes) {
    TrackActionEvent("claim");
    const float idleMinutes = static_cast<float>(idleSeconds) / 60.0f;
    // 5400 idle seconds are 90 minutes; against a cap of 720 that is 12.5 percent, sent as 12. A
    // cap of 0 or less reports 0 instead of dividing by it.
    const int progress =
        maxIdleMinutes > 0 ? static_cast<int>(idleMinutes / static_cast<float>(maxIdleMinutes) * 100.0f) : 0;
    _meta.TrackEvent("idle_earning", "idle_earning", progress, "claim", static_cast<int>(idleMinutes), 0);
}

void IdleEarningProgressionAnalytics::TrackInstantRewardClaim(int instantRewardMinutes) {
    TrackActionEvent("instant_claim");
    // An instant claim has no storage to fill, so its progress is a fixed 100.
    _meta.TrackEvent("instant_earning", "idle_earning", 100, "claim", instantRewardMinutes, 0);
}

}  // namespace brevok::IdleEarning
