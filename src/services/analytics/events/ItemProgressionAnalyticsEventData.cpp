/*
 * Writes an item's level-up as parameters, lowering id and cost type while type and placement keep
 * the case they were given.
 */
#include "services/analytics/events/ItemProgressionAnalyticsEventData.h"

namespace Dravik::Analytics {

void ItemProgressionAnalyticsEventData::GetData(AnalyticsParameters& data) const {
    data.Set("id", ToLowerInvariant(Id));
    data.Set("type", Type);
    data.Set("level", Level);
    data.Set("cost", Cost);
    data.Set("cost_type", ToLowerInvariant(CostType));
    if (!Placement.empty()) {
        data.Set("placement", Placement);
    }
}

}  // namespace Dravik::Analytics
