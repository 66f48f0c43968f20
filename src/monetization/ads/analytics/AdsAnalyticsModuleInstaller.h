// Binds the ads analytics: the sender and its eager handler.
#pragma once

#include "monetization/ads/core/AdsAssetInstaller.h"

namespace Dravik::Ads {

class AdsAnalyticsModuleInstaller final : public BaseAdsModuleInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace Dravik::Ads
