// One analytics back end as the facade and the revenue dispatcher see it. A wrapper owns its SDK's
// start state: before the SDK has started it keeps events for a replay (see BaseAnalyticsWrapper).
// Main thread only.
#pragma once

#include <string_view>

#include "services/analytics/core/EAnalytic.h"
#include "services/analytics/core/IAnalyticsEventData.h"

namespace Dravik::Analytics {

class AdRevenueAnalyticsEventData;
class IapRevenueAnalyticsEventData;

class IAnalyticsWrapper {
public:
    virtual ~IAnalyticsWrapper() = default;

    // The wrapper's own bit.
    [[nodiscard]] virtual EAnalytic Analytic() const = 0;
    // The SDK has finished starting, with or without success.
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    // The SDK has started successfully.
    [[nodiscard]] virtual bool IsInitializedSuccess() const = 0;

    // An event without parameters. True when the SDK accepted it or it was kept for the replay.
    virtual bool TrackEvent(std::string_view eventName) = 0;
    // An event with records; the records are read during the call only.
    virtual bool TrackEvent(std::string_view eventName, AnalyticsEventsView eventsData) = 0;
    // One ad impression's revenue; dropped with a warning before the SDK has started.
    virtual void TrackAdvRevenue(const AdRevenueAnalyticsEventData& eventData) = 0;
    // One purchase's revenue. True only when the SDK accepted it, so the dispatcher can retry.
    virtual bool TrackIapRevenue(const IapRevenueAnalyticsEventData& eventData) = 0;
    // Asks the SDK to send what it has buffered.
    virtual void FlushBuffer() = 0;
};

}  // namespace Dravik::Analytics
