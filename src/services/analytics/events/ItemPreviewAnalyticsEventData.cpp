/*
 * Writes a previewed item's id and type as given, leaving out the placement key when it is empty.
 */
#include "services/analytics/events/ItemPreviewAnalyticsEventData.h"

namespace Dravik::Analytics {

void ItemPreviewAnalyticsEventData::GetData(AnalyticsParameters& data) const {
    data.Set("id", Id);
    data.Set("type", Type);
    if (!Placement.empty()) {
        data.Set("placement", Placement);
    }
}

}  // namespace Dravik::Analytics
