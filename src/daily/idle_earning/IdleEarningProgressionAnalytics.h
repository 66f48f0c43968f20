// Idle earning's analytics: "idle_reward_action" with its "action" (mask 12, common data), and
// the claims' "meta_progression" events.
#pragma once

#include <string>
#include <string_view>

#include "platform/di/Inject.h"
#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace Dravik::Analytics {
class Analytic;
class MetaProgressionAnalytics;
}  // namespace Dravik::Analytics

namespace brevok::IdleEarning {

class IdleRewardActionAnalyticsEventData final : public Dravik::Analytics::BaseAnalyticsEventData {
public:
    explicit IdleRewardActionAnalyticsEventData(std::string action) : _action(std::move(action)) {}
    void GetData(Dravik::Analytics::AnalyticsParameters& data) const override;

private:
    std::string _action;
};

class IdleEarningProgressionAnalytics final {
public:
    using Inject =
        platform::di::Inject<Dravik::Analytics::Analytic&, Dravik::Analytics::MetaProgressionAnalytics&>;
    IdleEarningProgressionAnalytics(Dravik::Analytics::Analytic& analytic,
                                    Dravik::Analytics::MetaProgressionAnalytics& meta)
        : _analytic(analytic), _meta(meta) {}

    void TrackActionEvent(std::string_view action);
    void TrackIdlePopupOpen() { TrackActionEvent("open"); }
    void TrackInstantPopupOpen() { TrackActionEvent("instant_open"); }
    // "claim", then the progress of the idle time towards the cap in percent.
    void TrackIdleRewardClaim(int idleSeconds, int maxIdleMinutes);
    void TrackInstantRewardClaim(int instantRewardMinutes);

private:
    Dravik::Analytics::Analytic& _analytic;
    Dravik::Analytics::MetaProgressionAnalytics& _meta;
};

}  // namespace brevok::IdleEarning
