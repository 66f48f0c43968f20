/*
 * Writes the armory id and then the balance, both as text values.
 */
#include "services/analytics/events/CardsCurrencyAnalyticsEventData.h"

namespace Dravik::Analytics {

void CardsCurrencyAnalyticsEventData::GetData(AnalyticsParameters& data) const {
    data.Set("armory_id", _armoryId);
    data.Set("armory_balance", _armoryBalance);
}

}  // namespace Dravik::Analytics
