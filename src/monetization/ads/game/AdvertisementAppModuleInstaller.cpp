/*
 * Binds the game's ad services, pacing strategies, popups and configs into the container. The two
 * config installers carry values given at construction, and the others bind types that the
 * container builds itself. Binding order here does not create anything; NonLazy marks the services
 * that must exist without being asked for.
 */
#include "monetization/ads/game/AdvertisementAppModuleInstaller.h"

#include <memory>

#include "monetization/ads/analytics/AdAnalyticsCommonEventsDataProvider.h"
#include "monetization/ads/game/AdAudioController.h"
#include "monetization/ads/interstitial/AdInterstitialsIntervalsHandler.h"
#include "monetization/ads/interstitial/AdsDynamicInterstitialsRemoteConfig.h"
#include "monetization/ads/interstitial/AdsInterstitialsRemoteConfig.h"
#include "monetization/ads/interstitial/AdsIntervalsAndTimestampsData.h"
#include "monetization/ads/interstitial/DefaultInterstitialAvailabilityStrategy.h"
#include "monetization/ads/interstitial/DynamicInterstitialAvailabilityStrategy.h"
#include "monetization/ads/interstitial/InterstitialAvailabilityFactory.h"
#include "monetization/ads/interstitial/InterstitialService.h"
#include "monetization/ads/interstitial/ShowInterstitialOnLevelLoadService.h"
#include "monetization/ads/popups/AdsWatchRewardsPopupService.h"
#include "monetization/ads/popups/PreAdLoadingPopupService.h"
#include "monetization/ads/popups/UIAdLoadingPopup.h"
#include "monetization/ads/popups/UIAdRewardedPopup.h"
#include "monetization/ads/popups/UIAdsRewardsPopup.h"
#include "platform/di/Container.h"

namespace brevok::Modules::Ads {

// The lambda captures its own copy of the config, so the factory does not depend on this installer
// staying alive. The single instance matters because AdsConfig can be changed at run time: a
// balance set on it reaches every class that had it injected.
void AdsConfigAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.Bind<AdsConfig>().AsSingle().FromFactory(
        [config = _config](platform::di::Container&) { return std::make_unique<AdsConfig>(config); });
}

// Works as the ads config binding does: a captured copy feeds the one instance that the container
// owns.
void PreAdLoadingPopupConfigAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.Bind<PreAdLoadingPopupConfig>().AsSingle().FromFactory(
        [config = _config](platform::di::Container&) {
            return std::make_unique<PreAdLoadingPopupConfig>(config);
        });
}

void PreAdLoadingPopupAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<PreAdLoadingPopupService>().AsSingle();
    container.Bind<AdsWatchRewardsPopupService>().AsSingle();
}

// Classes with lifecycle hooks are bound with their interfaces, because a plain Bind would not
// expose IInitializable or IDisposable to the container.
void AdvertisementAppModuleInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<AdAudioController>().AsSingle();

    container.BindInterfacesAndSelfTo<InterstitialService>().AsSingle();
    container.Bind<InterstitialAvailabilityFactory>().AsSingle();
    container.Bind<DefaultInterstitialAvailabilityStrategy>().AsSingle();
    container.Bind<ShowInterstitialOnLevelLoadService>().AsSingle().NonLazy();
    container.Bind<AdsInterstitialsRemoteConfig>().AsSingle();
    // Bound by its interfaces alone, so no class can inject the handler itself; its work is done
    // through event subscriptions.
    container.BindInterfacesTo<AdInterstitialsIntervalsHandler>().AsSingle().NonLazy();
    container.Bind<AdsIntervalsAndTimestampsData>().AsSingle();
    container.BindInterfacesAndSelfTo<DynamicInterstitialAvailabilityStrategy>().AsSingle();
    container.Bind<AdsDynamicInterstitialsRemoteConfig>().AsSingle();

    // Early, with the other common parameters, so the first events of a run carry the flag too.
    container.BindInterfacesTo<Analytics::AdAnalyticsCommonEventsDataProvider>().AsSingle().NonLazy();
    container.BindExecutionOrder<Analytics::AdAnalyticsCommonEventsDataProvider>(-100);
}

// Each popup registers with both the component registry and the injectors, so a new popup
// component needs its own line here.
void RegisterAdsPopupComponents(platform::ComponentRegistry& registry,
                                platform::di::ComponentInjectors& injectors) {
    UIAdLoadingPopup::Register(registry, injectors);
    UIAdRewardedPopup::Register(registry, injectors);
    UIAdsRewardsPopup::Register(registry, injectors);
}

}  // namespace brevok::Modules::Ads
