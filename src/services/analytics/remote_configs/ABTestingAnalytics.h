// Where A/B testing reports: "ab_group" events (mask 44, common data appended) and the saved group
// block, written and flushed at every change.
#pragma once

#include "app/ab_tests/IABTestingAnalytics.h"
#include "platform/di/Inject.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/saves/AnalyticsEventsDataSaver.h"

namespace Dravik::Analytics {

class ABTestingAnalytics final : public ABTesting::IABTestingAnalytics {
public:
    using Interfaces = platform::di::Interfaces<ABTesting::IABTestingAnalytics>;
    using Inject = platform::di::Inject<Analytic&, AnalyticsEventsDataSaver&>;
    ABTestingAnalytics(Analytic& analytic, AnalyticsEventsDataSaver& saver)
        : _analytic(analytic), _saver(saver) {}

    void TrackGroupAction(const ABTesting::ABTestingAnalyticsEventData& data) override;
    void SaveGroupData(const ABTesting::ABTestingGroupAnalyticsEventData& data) override;
    void DeleteGroupData() override;

private:
    Analytic& _analytic;
    AnalyticsEventsDataSaver& _saver;
};

}  // namespace Dravik::Analytics
