/*
 * Each record writes its stored values under fixed keys.
 */
#include "monetization/purchases/analytics/PurchaseAnalyticsEventData.h"

#include "services/analytics/core/AnalyticsParameters.h"

namespace Quenby::Purchases::Analytics {

void PurchaseAnalyticsEventData::GetData(Dravik::Analytics::AnalyticsParameters& data) const {
    data.Set("is_first", _isFirstPurchase);
    data.Set("inapp_source", _source);
}

void PayerAnalyticsEventData::GetData(Dravik::Analytics::AnalyticsParameters& data) const {
    // Written for non-payers too, as false, so the key is present either way.
    data.Set("payer", IsPayer);
}

}  // namespace Quenby::Purchases::Analytics
