/*
 * Writes a finished ad record into the analytics parameters, with both enums as lower-case names
 * and the other values unchanged.
 */
#include "monetization/ads/analytics/AdAnalyticsEventData.h"

namespace Dravik::Ads {

void AdAnalyticsEventData::GetData(Analytics::AnalyticsParameters& data) const {
    data.Set("ad_type", EAdTypeLowerName(AdType));
    data.Set("placement", Placement);
    data.Set("result", EAdActionLowerName(Action));
    data.Set("connection", Connection);
}

}  // namespace Dravik::Ads
