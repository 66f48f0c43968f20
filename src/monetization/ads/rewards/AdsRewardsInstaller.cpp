/*
 * Binds settings, switch and service as single instances, the settings from a captured copy.
 */
#include "monetization/ads/rewards/AdsRewardsInstaller.h"

#include <memory>

#include "platform/di/Container.h"

namespace brevok::Modules::Ads {

void AdsRewardsInstaller::InstallBindings(platform::di::Container& container) {
    container.Bind<AdsRewardsSettings>().AsSingle().FromFactory(
        [settings = _settings](platform::di::Container&) {
            return std::make_unique<AdsRewardsSettings>(settings);
        });
    container.Bind<AdsRewardsRemoteConfig>().AsSingle();
    // NonLazy creates the service even if no feature asks for it; its interfaces are bound too,
    // for the Initialize and Dispose hooks.
    container.BindInterfacesAndSelfTo<AdsRewardsService>().AsSingle().NonLazy();
}

}  // namespace brevok::Modules::Ads
