// The analytics facade over one recording back end that takes every mask, for tests that check
// which events the economy and the skins send, with their parameters as text.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/di/Container.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/core/AnalyticsEventsExtensions.h"
#include "services/analytics/events/BoostersAnalytics.h"
#include "services/analytics/events/CollectorAnalytics.h"
#include "services/analytics/revenue/IapRevenueDispatcher.h"
#include "services/support/RecordingAnalyticsWrapper.h"

namespace economy_testing {

using SentEvent = Dravik::Analytics::Testing::SentEvent;
using RecordingWrapper = Dravik::Analytics::Testing::RecordingAnalyticsWrapper;

class AnalyticsRecorder {
public:
    // Binds the facade, its common-parameters controller and the collector and booster trackers.
    void Bind(platform::di::Container& container) {
        container.Bind<Dravik::Analytics::Analytic>().FromInstance(analytic);
        container.Bind<Dravik::Analytics::CommonEventsDataController>().FromInstance(common);
        container.Bind<Dravik::Analytics::CollectorAnalytics>().AsSingle();
        container.Bind<Dravik::Analytics::BoostersAnalytics>().AsSingle();
    }

    platform::Clock clock;
    RecordingWrapper wrapper;
    std::vector<Dravik::Analytics::IAnalyticsWrapper*> wrappers{&wrapper};
    Dravik::Analytics::CommonEventsDataController common;
    Dravik::Analytics::IapRevenueDispatcher dispatcher{wrappers, {}, clock};
    Dravik::Analytics::Analytic analytic{wrappers, common, dispatcher};
};

}  // namespace economy_testing
