// Where A/B testing sends what it sees; implemented by the analytics services. TrackGroupAction sends
// the event "ab_group" to regional analytics, cloud and live-ops telemetry (mask 44) with the common
// parameters; the group block is the saved analytics block "ab_testing_group_data", each change
// flushed to the settings store at once, and the common-parameter provider adds "ab_group" from it.
#pragma once

#include "app/ab_tests/ABTestingAnalyticsEventData.h"

namespace Dravik::ABTesting {

class IABTestingAnalytics {
public:
    virtual ~IABTestingAnalytics() = default;
    virtual void TrackGroupAction(const ABTestingAnalyticsEventData& data) = 0;
    virtual void SaveGroupData(const ABTestingGroupAnalyticsEventData& data) = 0;
    virtual void DeleteGroupData() = 0;
};

}  // namespace Dravik::ABTesting
