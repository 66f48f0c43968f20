#include "monetization/uninstall/AttributionUninstallAppModuleInstaller.h"

#include "monetization/sdk/SdkInitializers.h"
#include "monetization/uninstall/AttributionAndroidUninstallTrackingWrapper.h"
#include "monetization/uninstall/AttributionUninstallTrackingController.h"
#include "platform/di/Container.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/CloudMessagingSdk.h"

namespace Dravik::AttributionUninstall {

void AttributionUninstallAppModuleInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesTo<AttributionAndroidUninstallTrackingWrapper>().AsSingle();
    container.BindInterfacesAndSelfTo<AttributionUninstallTrackingController>().AsSingle().NonLazy();
}

}  // namespace Dravik::AttributionUninstall
