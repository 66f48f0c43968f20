/*
 * Registers the cloud provider, its settings and the remote-config service as single instances.
 * The factories capture the settings and options by value, so they do not need the installer to be
 * alive when the container runs them. The service comes last because an existing binding for it
 * ends Install early.
 */
#include "app/remote_configs/CloudRemoteConfigsModuleInstaller.h"

#include <memory>
#include <typeindex>

#include "app/remote_configs/CloudRemoteConfigsProvider.h"
#include "app/remote_configs/ICloudSdkInitializer.h"
#include "app/remote_configs/IRemoteConfigsLoader.h"
#include "app/remote_configs/IRemoteConfigsSaver.h"
#include "app/remote_configs/ITechnicalAnalytics.h"
#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "app/remote_configs/RemoteConfigsValidator.h"
#include "platform/async/TaskScheduler.h"
#include "platform/di/Container.h"
#include "platform/loop/FrameLoop.h"

namespace Quenby::RemoteConfigs {

void CloudRemoteConfigsModuleInstaller::Install(platform::di::Container& container) {
    container.BindInterfacesTo<CloudRemoteConfigsProvider>().AsSingle();
    container.Bind<CloudRemoteConfigProviderConfigs>()
        .FromFactory([settings = _settings](platform::di::Container&) {
            return std::make_unique<CloudRemoteConfigProviderConfigs>(settings);
        })
        .AsSingle();
    // Anything bound below this return is skipped when a service is already bound, so unrelated
    // bindings belong above it.
    if (container.HasBinding(std::type_index(typeid(platform::RemoteConfigService)))) {
        return;
    }
    container.Bind<platform::RemoteConfigService>()
        .FromFactory([options = _serviceOptions](platform::di::Container& c) {
            // The loop is looked up when the service is built, not during Install, so a scheduler
            // that becomes current in between is still found. With neither source the resolve
            // throws.
            platform::FrameLoop* loop = c.Loop();
            if (loop == nullptr && platform::TaskScheduler::Current() != nullptr) {
                loop = &platform::TaskScheduler::Current()->Loop();
            }
            if (loop == nullptr) {
                throw platform::di::ResolveError(
                    "CloudRemoteConfigsModuleInstaller->Install: the remote-config service needs a frame "
                    "loop");
            }
            return std::make_unique<platform::RemoteConfigService>(options, loop->GetClock());
        })
        .AsSingle();
}

}  // namespace Quenby::RemoteConfigs
