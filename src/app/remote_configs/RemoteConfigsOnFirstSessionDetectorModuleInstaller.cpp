/*
 * Registers RemoteConfigsOnFirstSessionDetector in the container under its interfaces as one
 * shared instance; NonLazy has it built without waiting for another object to ask for it.
 */
#include "app/remote_configs/RemoteConfigsOnFirstSessionDetectorModuleInstaller.h"

#include "app/remote_configs/IFirstSessionRemoteConfigsAnalytics.h"
#include "app/remote_configs/IRemoteConfigsProvider.h"
#include "app/remote_configs/RemoteConfigsOnFirstSessionDetector.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "platform/di/Container.h"

namespace Quenby::RemoteConfigs {

void RemoteConfigsOnFirstSessionDetectorModuleInstaller::Install(platform::di::Container& container) {
    container.BindInterfacesTo<RemoteConfigsOnFirstSessionDetector>().AsSingle().NonLazy();
}

}  // namespace Quenby::RemoteConfigs
