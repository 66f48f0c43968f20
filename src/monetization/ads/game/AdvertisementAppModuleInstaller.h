// The game's ad rules as the app installs them: the music pause, the interstitial pacing with its
// two strategies and the pending request after a level, the pre-ad popups and the no-ads analytics
// parameter, over the ads library that GameAdsInstaller binds (the rewarded service among it).
// The composition root binds the seams of AdsGameSeams.h, the banner window and the level-leave
// handler. RegisterAdsPopupComponents adds the popups' components to the template registry.
#pragma once

#include "monetization/ads/interstitial/AdsConfig.h"
#include "monetization/ads/interstitial/PreAdLoadingPopupConfig.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/Installer.h"
#include "platform/scene/ComponentRegistry.h"

namespace brevok::Modules::Ads {

// Binds the game's ads config as one instance.
class AdsConfigAssetInstaller final : public platform::di::IInstaller {
public:
    explicit AdsConfigAssetInstaller(AdsConfig config) : _config(std::move(config)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    AdsConfig _config;
};

// Binds the pre-ad popup's config as one instance.
class PreAdLoadingPopupConfigAssetInstaller final : public platform::di::IInstaller {
public:
    explicit PreAdLoadingPopupConfigAssetInstaller(PreAdLoadingPopupConfig config) : _config(config) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    PreAdLoadingPopupConfig _config;
};

// Binds the pre-ad popup's service and the rewards popup's service, one instance each.
class PreAdLoadingPopupAssetInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

class AdvertisementAppModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

void RegisterAdsPopupComponents(platform::ComponentRegistry& registry,
                                platform::di::ComponentInjectors& injectors);

}  // namespace brevok::Modules::Ads
