/*
 * Copies two kinds of offer event record into analytics parameters under fixed string keys. Each
 * field is written unconditionally, so one left at its default still appears as 0, false or an
 * empty string.
 */
#include "offers/system/OfferAnalyticsEventData.h"

#include "services/analytics/core/AnalyticsParameters.h"

namespace brevok::OfferSystem {

void OfferAnalyticsEventData::GetData(Dravik::Analytics::AnalyticsParameters& data) const {
    data.Set("offer_id", OfferId);
    data.Set("priority", Priority);
    data.Set("price", Price);
    data.Set("currency", Currency);
    data.Set("offer_type", OfferType);
    data.Set("is_restart", IsRestart);
    data.Set("offer_num", OfferNum);
    data.Set("time_left", TimeLeft);
    data.Set("action", Action);
    data.Set("reason", Reason);
    data.Set("placement", Placement);
}

// These four keys are spelled as in the full record above; keep both in step.
void OfferActionAnalyticsEventData::GetData(Dravik::Analytics::AnalyticsParameters& data) const {
    data.Set("offer_id", OfferId);
    data.Set("offer_type", OfferType);
    data.Set("placement", Placement);
    data.Set("action", Action);
}

}  // namespace brevok::OfferSystem
