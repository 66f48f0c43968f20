/*
 * Writes a received item as parameters; only the cost type is lowered, so "Real" and "real" give
 * the same value.
 */
#include "services/analytics/events/ItemReceiveAnalyticsEventData.h"

namespace Dravik::Analytics {

void ItemReceiveAnalyticsEventData::GetData(AnalyticsParameters& data) const {
    data.Set("id", Id);
    data.Set("type", Type);
    data.Set("cost", Cost);
    data.Set("cost_type", ToLowerInvariant(CostType));
    data.Set("amount", Amount);
    if (!Placement.empty()) {
        data.Set("placement", Placement);
    }
}

}  // namespace Dravik::Analytics
