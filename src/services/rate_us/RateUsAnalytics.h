// Reports a rate-us outcome: "rate_us" (mask 12) with "rate_result" (the score, 0 for a close
// without rating) and "show_reason" (the placement), and "level_action" of type "rate_us" with id
// "close" or "rate_" and the score, and the seconds since the request rounded half to even.
#pragma once

#include <string>
#include <string_view>

#include "platform/di/Inject.h"
#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace Dravik::Analytics {
class Analytic;
class LevelActionAnalytics;
}  // namespace Dravik::Analytics

namespace Dravik::Ratings {

class RateUsAnalyticsEventData final : public Analytics::BaseAnalyticsEventData {
public:
    RateUsAnalyticsEventData(int rateResult, std::string showReason)
        : RateResult(rateResult), ShowReason(std::move(showReason)) {}
    void GetData(Analytics::AnalyticsParameters& data) const override;

    int RateResult = 0;
    std::string ShowReason;
};

class RateUsAnalytics final {
public:
    using Inject = platform::di::Inject<Analytics::Analytic&, Analytics::LevelActionAnalytics&>;
    RateUsAnalytics(Analytics::Analytic& analytic, Analytics::LevelActionAnalytics& levelActions)
        : _analytic(analytic), _levelActions(levelActions) {}
    RateUsAnalytics(const RateUsAnalytics&) = delete;
    RateUsAnalytics& operator=(const RateUsAnalytics&) = delete;

    void TrackRate(int score, std::string_view placement, double timeSinceRequest);

    // The whole seconds reported for a duration: nearest, halves to the even neighbour.
    [[nodiscard]] static int RoundSeconds(double seconds);

private:
    Analytics::Analytic& _analytic;
    Analytics::LevelActionAnalytics& _levelActions;
};

}  // namespace Dravik::Ratings
