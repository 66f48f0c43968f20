/*
 * Registers the one object that runs the start-up steps. It has to be a single instance because
 * the run, its progress and its cancellation live in that object, and a second one would have a
 * run of its own.
 */
#include "app/loading/AppInitializationAssetInstaller.h"

#include "app/info/identifier/IIdentifierProvider.h"
#include "app/loading/AppConfigsSceneController.h"
#include "app/loading/AppInitializationController.h"
#include "app/loading/IAdsController.h"
#include "app/loading/IConsentInitializer.h"
#include "app/loading/IIAPManager.h"
#include "app/loading/IOnlineServicesInitializer.h"
#include "app/loading/ISdkStartup.h"
#include "app/remote_configs/IRemoteConfigsProvider.h"
#include "app/remote_configs/ITechnicalAnalytics.h"
#include "platform/di/Container.h"

namespace project::Loading {

void AppInitializationAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<AppInitializationController>().AsSingle().NonLazy();
}

}  // namespace project::Loading
