/*
 * Fills the dependency container for the ads library: the shared core bindings go in first, then
 * each configured module adds its own to the same container.
 */
#include "monetization/ads/core/AdsAssetInstaller.h"

#include "monetization/ads/core/AdsConfigsProvider.h"
#include "monetization/ads/core/AdsController.h"
#include "monetization/ads/core/EmptyAdsAdapter.h"
#include "monetization/ads/core/NoAdsController.h"
#include "monetization/ads/networks/AdditionalNetworksController.h"
#include "platform/di/Container.h"

namespace Dravik::Ads {

void AdsAssetInstaller::InstallBindings(platform::di::Container& container) {
    // Neither the IAdAdapter nor the NoAdsController that this constructor takes is bound in this
    // method, so a module or another installer has to supply them.
    container.BindInterfacesAndSelfTo<AdsController>().AsSingle().NonLazy();
    container.Bind<AdditionalNetworksController>().AsSingle();
    container.BindInterfacesAndSelfTo<Configs::AdsConfig>().AsSingle();
    container.Bind<AdsConfigsProvider>().AsSingle();
    for (const auto& module : _modulesInstallers) {
        module->InstallBindings(container);
    }
}

void NoAds::NoAdsModuleInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<NoAdsController>().AsSingle();
}

void EmptyAdsAdapterModuleInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<EmptyAdsAdapter>().AsSingle();
}

}  // namespace Dravik::Ads
