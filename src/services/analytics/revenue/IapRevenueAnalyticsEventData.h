// One completed purchase, as the purchases library reports it. A value record: the revenue
// dispatcher keeps its own copy for as long as a back end still waits for it.
#pragma once

#include <string>

#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace Dravik::Analytics {

class IapRevenueAnalyticsEventData final : public BaseAnalyticsEventData {
public:
    // Writes "inapp_id", "inapp_type", "currency", "price" (a float) and "placement".
    void GetData(AnalyticsParameters& data) const override;

    std::string Id;
    std::string Type;
    bool IsSubscription = false;
    std::string Title;
    std::string Currency;
    double Price = 0.0;
    std::string TransactionId;
    std::string Placement;
};

}  // namespace Dravik::Analytics
