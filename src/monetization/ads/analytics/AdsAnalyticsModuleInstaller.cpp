/*
 * Binds one shared sender and one handler; the handler is non-lazy because it has to exist to
 * subscribe, even if nobody requests it.
 */
#include "monetization/ads/analytics/AdsAnalyticsModuleInstaller.h"

#include "monetization/ads/analytics/AdsAnalytics.h"
#include "monetization/ads/analytics/AdsAnalyticsHandler.h"
#include "platform/di/Container.h"

namespace Dravik::Ads {

void AdsAnalyticsModuleInstaller::InstallBindings(platform::di::Container& container) {
    container.Bind<AdsAnalytics>().AsSingle();
    container.BindInterfacesAndSelfTo<AdsAnalyticsHandler>().AsSingle().NonLazy();
}

}  // namespace Dravik::Ads
