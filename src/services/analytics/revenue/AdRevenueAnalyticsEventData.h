// One ad impression's revenue, as the ads library reports it. The wrappers read the fields
// directly; GetData gives the generic form for back ends that take a plain event.
#pragma once

#include <string>

#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace Dravik::Analytics {

class AdRevenueAnalyticsEventData final : public BaseAnalyticsEventData {
public:
    // Writes "Mediator", "AdUnitIdentifier", "AdFormat" (the ad type), "NetworkName",
    // "NetworkPlacement", "Placement", "Currency", "Revenue" (invariant decimal text) and "Location".
    void GetData(AnalyticsParameters& data) const override;

    std::string Mediator;
    std::string AdUnitIdentifier;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string AdType;
    std::string Placement;
    double Revenue = 0.0;
    std::string Currency;
    std::string Location;
};

}  // namespace Dravik::Analytics
