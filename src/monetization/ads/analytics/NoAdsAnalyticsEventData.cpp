/*
 * Writes the flag fixed at construction, so a changed flag needs a new record.
 */
#include "monetization/ads/analytics/NoAdsAnalyticsEventData.h"

namespace brevok::Modules::Ads::Analytics {

void NoAdsAnalyticsEventData::GetData(Dravik::Analytics::AnalyticsParameters& data) const {
    data.Set("no_ads", _hasNoAds);
}

}  // namespace brevok::Modules::Ads::Analytics
