/*
 * Registers three single-instance bindings that together follow the player's A/B test group.
 */
#include "app/ab_tests/ABTestingAssetInstaller.h"

#include "app/ab_tests/ABTestingController.h"
#include "app/ab_tests/ABTestingData.h"
#include "app/ab_tests/IABTestingAnalytics.h"
#include "app/ab_tests/RemoteConfigsABTestingInfoProvider.h"
#include "app/remote_configs/IRemoteConfigsProvider.h"
#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"

namespace Dravik::ABTesting {

void ABTestingAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<ABTestingController>().AsSingle().NonLazy();
    // Not marked for creation at once, but the controller's constructor takes it by reference, so
    // it is built along with the controller.
    container.Bind<ABTestingData>().AsSingle();
    container.BindInterfacesTo<RemoteConfigsABTestingInfoProvider>().AsSingle().NonLazy();
}

}  // namespace Dravik::ABTesting
