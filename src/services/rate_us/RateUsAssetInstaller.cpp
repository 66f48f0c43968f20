/*
 * Registers the rate-us classes as single instances in the container, so the service and whatever
 * else resolves the settings or analytics share the same objects.
 */
#include "services/rate_us/RateUsAssetInstaller.h"

#include <memory>

#include "platform/di/Container.h"
#include "app/remote_configs/RemoteConfigStorageManager.h"
#include "platform/core/Clock.h"
#include "platform/sdk/DeviceLocale.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/events/LevelActionAnalytics.h"
#include "services/rate_us/RateUs.h"

namespace Dravik::Ratings {

void RateUsAssetInstaller::InstallBindings(platform::di::Container& container) const {
    container.Bind<RateUsSettings>()
        .FromFactory([settings = _settings](platform::di::Container&) {
            return std::make_unique<RateUsSettings>(settings);
        })
        .AsSingle();
    container.BindInterfacesAndSelfTo<RateUsVisibilityRemoteConfig>().AsSingle().NonLazy();
    container.Bind<RateUsAnalytics>().AsSingle();
    container.BindInterfacesAndSelfTo<RateUs>().AsSingle().NonLazy();
}

}  // namespace Dravik::Ratings
