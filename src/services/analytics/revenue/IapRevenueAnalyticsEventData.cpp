/*
 * Writes a purchase's generic parameters; the title, subscription flag and transaction id are not
 * among them.
 */
#include "services/analytics/revenue/IapRevenueAnalyticsEventData.h"

namespace Dravik::Analytics {

void IapRevenueAnalyticsEventData::GetData(AnalyticsParameters& data) const {
    data.Set("inapp_id", Id);
    data.Set("inapp_type", Type);
    data.Set("currency", Currency);
    // Narrowed from double, so about seven significant digits remain.
    data.Set("price", static_cast<float>(Price));
    data.Set("placement", Placement);
}

}  // namespace Dravik::Analytics
