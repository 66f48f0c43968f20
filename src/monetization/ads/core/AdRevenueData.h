// One impression's revenue record, copied by value into every event. A default record (empty
// texts, revenue 0) stands for an ad about which nothing is known.
#pragma once

#include <string>
#include <utility>

#include "monetization/ads/core/EAdType.h"

namespace Dravik::Ads {

struct AdRevenueData {
    AdRevenueData() = default;
    AdRevenueData(std::string mediator, std::string adUnitIdentifier, std::string networkName,
                  std::string networkPlacement, EAdType adFormat, std::string placement, double revenue,
                  std::string currency, std::string location)
        : Mediator(std::move(mediator)),
          AdUnitIdentifier(std::move(adUnitIdentifier)),
          NetworkName(std::move(networkName)),
          NetworkPlacement(std::move(networkPlacement)),
          AdFormat(adFormat),
          Placement(std::move(placement)),
          Revenue(revenue),
          Currency(std::move(currency)),
          Location(std::move(location)) {}

    std::string Mediator;
    std::string AdUnitIdentifier;
    std::string NetworkName;
    std::string NetworkPlacement;
    EAdType AdFormat = EAdType::NONE;
    std::string Placement;
    double Revenue = 0.0;
    std::string Currency;
    std::string Location;
};

}  // namespace Dravik::Ads
