// Binds the mediation adapter as the container's IAdAdapter with its config, and the mediation SDK
// stand-in unless one is bound already (tests bind their own). withOverlay: ads on screen show the
// "test ad" overlay (the window); without it they answer as the SDK options say (headless).
#pragma once

#include "monetization/ads/core/AdsAssetInstaller.h"
#include "monetization/ads/mediation/MediationAdConfig.h"
#include "platform/sdk/AdsMediationSdk.h"

namespace Dravik::Ads::Mediation {

class MediationAdsModuleInstaller final : public BaseAdsModuleInstaller {
public:
    MediationAdsModuleInstaller(MediationAdConfig config, platform::AdsMediationSdk::Options sdkOptions,
                                bool withOverlay)
        : _config(std::move(config)), _sdkOptions(std::move(sdkOptions)), _withOverlay(withOverlay) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    MediationAdConfig _config;
    platform::AdsMediationSdk::Options _sdkOptions;
    bool _withOverlay;
};

}  // namespace Dravik::Ads::Mediation
