// Binds the pre-bid network as one of the container's additional networks, with its config, and
// the pre-bid SDK stand-in unless one is bound already.
#pragma once

#include "monetization/ads/core/AdsAssetInstaller.h"
#include "monetization/ads/networks/AdditionalNetworkConfig.h"
#include "platform/sdk/PreBidSdk.h"

namespace Dravik::Ads::PreBid {

class PreBidAdsModuleInstaller final : public BaseAdsModuleInstaller {
public:
    PreBidAdsModuleInstaller(AdditionalNetworkConfig config, platform::PreBidSdk::Options sdkOptions)
        : _config(std::move(config)), _sdkOptions(std::move(sdkOptions)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    AdditionalNetworkConfig _config;
    platform::PreBidSdk::Options _sdkOptions;
};

}  // namespace Dravik::Ads::PreBid
