/*
 * Writes a meta-feature step as parameters, lowering its three texts here rather than on
 * construction, so the record's fields keep their original case.
 */
#include "services/analytics/events/MetaProgressionAnalyticsEventData.h"

namespace Dravik::Analytics {

void MetaProgressionAnalyticsEventData::GetData(AnalyticsParameters& data) const {
    data.Set("id", ToLowerInvariant(Id));
    data.Set("type", ToLowerInvariant(Type));
    data.Set("progress", Progress);
    data.Set("action", ToLowerInvariant(Action));
    data.Set("time", Time);
    data.Set("season_num", SeasonNum);
}

}  // namespace Dravik::Analytics
