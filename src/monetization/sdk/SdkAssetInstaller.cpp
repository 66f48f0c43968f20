#include "monetization/sdk/SdkAssetInstaller.h"

#include <memory>

#include "app/info/identifier/IIdentifierProvider.h"
#include "app/remote_configs/ITechnicalAnalytics.h"
#include "monetization/consent/IConsentProvider.h"
#include "monetization/sdk/SdkInitializer.h"
#include "monetization/sdk/SdkInitializers.h"
#include "platform/di/Container.h"
#include "platform/loop/FrameLoop.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/CloudMessagingSdk.h"

namespace Dravik::SDK {
namespace {

template <class Config>
void BindConfig(platform::di::Container& container, const Config& config) {
    container.Bind<Config>().AsSingle().FromFactory(
        [config](platform::di::Container&) { return std::make_unique<Config>(config); });
}

}  // namespace

void SdkAssetInstaller::InstallBindings(platform::di::Container& container) {
    BindConfig(container, _configs.Attribution);
    BindConfig(container, _configs.Social);
    BindConfig(container, _configs.Cloud);
    BindConfig(container, _configs.ShortVideo);
    // Binding order is group order: each group starts its members in this order.
    container.BindInterfacesAndSelfTo<AttributionSdkInitializer>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<SocialSdkInitializer>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<CloudSdkInitializer>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<ShortVideoSdkInitializer>().AsSingle().NonLazy();
    const bool failRegistration = _configs.FailMessagingRegistration;
    container.Bind<platform::CloudMessagingSdk>().AsSingle().FromFactory(
        [failRegistration](platform::di::Container& resolver) {
            return std::make_unique<platform::CloudMessagingSdk>(resolver.Resolve<platform::FrameLoop>(),
                                                                 failRegistration);
        });
    container.BindInterfacesAndSelfTo<SdkInitializer>().AsSingle().NonLazy();
}

}  // namespace Dravik::SDK
