/*
 * Copies one ad impression into event parameters; each field is written even when empty.
 */
#include "services/analytics/revenue/AdRevenueAnalyticsEventData.h"

namespace Dravik::Analytics {

void AdRevenueAnalyticsEventData::GetData(AnalyticsParameters& data) const {
    data.Set("Mediator", Mediator);
    data.Set("AdUnitIdentifier", AdUnitIdentifier);
    data.Set("AdFormat", AdType);
    data.Set("NetworkName", NetworkName);
    data.Set("NetworkPlacement", NetworkPlacement);
    data.Set("Placement", Placement);
    data.Set("Currency", Currency);
    // Sent as text, unlike the purchase record's price, so the decimal format does not depend on
    // the locale.
    data.Set("Revenue", ToInvariantDecimalText(Revenue));
    data.Set("Location", Location);
}

}  // namespace Dravik::Analytics
