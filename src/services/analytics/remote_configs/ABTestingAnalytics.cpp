/*
 * Forwards A/B group changes along two paths: actions go out at once as events, while the group
 * itself is saved or deleted under one shared key, so saving and deleting act on the same block.
 */
#include "services/analytics/remote_configs/ABTestingAnalytics.h"

#include <memory>

#include "services/analytics/remote_configs/ABTestingActionEventData.h"
#include "services/analytics/remote_configs/ABTestingGroupEventData.h"

namespace Dravik::Analytics {

void ABTestingAnalytics::TrackGroupAction(const ABTesting::ABTestingAnalyticsEventData& data) {
    // The record keeps a reference to the caller's data, not a copy, so it must not outlive this
    // call.
    ABTestingActionEventData record(data);
    _analytic.TrackEvent("ab_group", AnalyticMask(44), &record, true);
}

void ABTestingAnalytics::SaveGroupData(const ABTesting::ABTestingGroupAnalyticsEventData& data) {
    _saver.TrySaveEventData(ABTestingGroupEventData::SavedBlockKey,
                            std::make_shared<ABTestingGroupEventData>(data), true);
}

void ABTestingAnalytics::DeleteGroupData() {
    _saver.DeleteSavedEventData(ABTestingGroupEventData::SavedBlockKey, true);
}

}  // namespace Dravik::Analytics
