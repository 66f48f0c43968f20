// The shipped ads settings (assets/configs/ads.json): the mediation adapter's config, the pre-bid
// network's config, how the two SDK stand-ins behave (delays, revenue values, the test ad's
// countdown, how a headless run answers an ad) and the rewarded requests' time limit. Missing keys
// keep their defaults; unknown keys and values of the wrong type are logged and skipped. The skip
// switches are not settings: only tests and the developer tools turn them on.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "monetization/ads/mediation/MediationAdConfig.h"
#include "monetization/ads/networks/AdditionalNetworkConfig.h"
#include "monetization/ads/rewards/AdsRewardsService.h"
#include "platform/sdk/AdsMediationSdk.h"
#include "platform/sdk/PreBidSdk.h"

namespace Dravik::Ads {

struct AdsSettings {
    Mediation::MediationAdConfig mediation;
    AdditionalNetworkConfig preBid;
    platform::AdsMediationSdk::Options mediationSdk;
    platform::PreBidSdk::Options preBidSdk;
    brevok::Modules::Ads::AdsRewardsSettings rewards;

    static AdsSettings Load(const nlohmann::json& record, std::string_view source);
};

}  // namespace Dravik::Ads
