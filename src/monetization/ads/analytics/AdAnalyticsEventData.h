// The record of one status step of a full-screen ad: "ad_type" and "result" (the member names in
// lower case), "placement" and "connection" (internet reachable when it was built). The adapter's
// name is kept but not sent.
#pragma once

#include <string>

#include "monetization/ads/core/EAdType.h"
#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace Dravik::Ads {

class AdAnalyticsEventData final : public Analytics::BaseAnalyticsEventData {
public:
    AdAnalyticsEventData(EAdType adType, EAdAction action, std::string sdk, std::string placement,
                         bool connection)
        : AdType(adType),
          Action(action),
          SDK(std::move(sdk)),
          Placement(std::move(placement)),
          Connection(connection) {}

    void GetData(Analytics::AnalyticsParameters& data) const override;

    EAdType AdType;
    EAdAction Action;
    std::string SDK;
    std::string Placement;
    bool Connection;
};

}  // namespace Dravik::Ads
