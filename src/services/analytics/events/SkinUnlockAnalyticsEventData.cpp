/*
 * Writes an unlocked skin as parameters; the id keeps its case, while skin type "Leader" goes out
 * as "leader".
 */
#include "services/analytics/events/SkinUnlockAnalyticsEventData.h"

namespace Dravik::Analytics {

void SkinUnlockAnalyticsEventData::GetData(AnalyticsParameters& data) const {
    data.Set("skin_name", Id);
    data.Set("skin_type", ToLowerInvariant(SkinType));
    data.Set("cost", Cost);
    data.Set("cost_type", ToLowerInvariant(CostType));
    if (!Placement.empty()) {
        data.Set("placement", Placement);
    }
}

}  // namespace Dravik::Analytics
