/*
 * Fills the container with the bindings of each analytics back end. A back end that takes purchase
 * revenue first gets a registration for IapRevenueDispatcher, built by a factory from the
 * installer's settings; the wrapper and its companions follow as single, non-lazy bindings. The
 * social and short video installers bind no registration.
 */
#include "services/analytics/wrappers/AnalyticsWrapperInstallers.h"

#include <memory>

#include "services/analytics/events/AttributionConversionHandler.h"
#include "services/analytics/revenue/IapRevenueDispatcher.h"
#include "services/analytics/wrappers/AttributionAnalyticsWrapper.h"
#include "services/analytics/wrappers/CloudAnalyticsWrapper.h"
#include "services/analytics/wrappers/CloudFibsTracker.h"
#include "services/analytics/wrappers/CloudUserPropertiesWrapper.h"
#include "services/analytics/wrappers/ShortVideoAnalyticsWrapper.h"
#include "services/analytics/wrappers/SocialAnalyticsCumulativeRevenue.h"
#include "services/analytics/wrappers/SocialAnalyticsRemoteConfig.h"
#include "services/analytics/wrappers/SocialAnalyticsWrapper.h"

namespace Dravik::Analytics {
namespace {

// The factory holds its own copy of the registration, so it does not depend on the installer
// living on. Each calling installer adds its own binding of this same type.
void BindRegistration(platform::di::Container& container, IapRevenueDispatcher::Registration registration) {
    container.Bind<IapRevenueDispatcher::Registration>().AsSingle().FromFactory(
        [registration](platform::di::Container&) {
            return std::make_unique<IapRevenueDispatcher::Registration>(registration);
        });
}

}  // namespace

void AttributionAnalyticsWrapperAssetInstaller::InstallBindings(platform::di::Container& container) {
    BindRegistration(container, {EAnalytic::ATTRIBUTION, _iapRevenue, std::nullopt});
    container.BindInterfacesTo<AttributionAnalyticsWrapper>().AsSingle().NonLazy();
    // Bound under its own type as well as its interfaces, so it can also be resolved as the
    // concrete class.
    container.BindInterfacesAndSelfTo<AttributionConversionHandler>().AsSingle().NonLazy();
}

void SocialAnalyticsWrapperAssetInstaller::InstallBindings(platform::di::Container& container) {
    // Bound under its own type and, unlike the two bindings below, not marked NonLazy.
    container.Bind<SocialAnalyticsCumulativeRevenue>().AsSingle();
    container.BindInterfacesTo<SocialAnalyticsWrapper>().AsSingle().NonLazy();
    container.BindInterfacesTo<SocialAnalyticsRemoteConfig>().AsSingle().NonLazy();
}

void CloudAnalyticsAssetInstaller::InstallBindings(platform::di::Container& container) {
    // Two separate settings are passed here, while the attribution registration has nullopt in the
    // last place.
    BindRegistration(container, {EAnalytic::CLOUD, _iapRevenue, _sendPaymentSucceed});
    container.BindInterfacesTo<CloudAnalyticsWrapper>().AsSingle().NonLazy();
    container.BindInterfacesTo<CloudFibsTracker>().AsSingle().NonLazy();
    container.BindInterfacesTo<CloudUserPropertiesWrapper>().AsSingle().NonLazy();
}

void ShortVideoAnalyticsWrapperAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesTo<ShortVideoAnalyticsWrapper>().AsSingle().NonLazy();
}

}  // namespace Dravik::Analytics
