/*
 * Maps the saver and loader interfaces to their settings-store versions, one instance of each.
 * Both take ISettingsStore by reference, so the container must be able to supply one when they are
 * resolved.
 */
#include "app/remote_configs/PrefsRemoteConfigsModuleInstaller.h"

#include "app/remote_configs/PrefsRemoteConfigsLoader.h"
#include "app/remote_configs/PrefsRemoteConfigsSaver.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"

namespace Quenby::RemoteConfigs {

void PrefsRemoteConfigsModuleInstaller::Install(platform::di::Container& container) {
    container.Bind<IRemoteConfigsSaver>().To<PrefsRemoteConfigsSaver>().AsSingle();
    container.Bind<IRemoteConfigsLoader>().To<PrefsRemoteConfigsLoader>().AsSingle();
}

}  // namespace Quenby::RemoteConfigs
