/*
 * Registers the state provider, the manager collection, a per-id binding for each manager, the
 * validator and finally the modules' own bindings. The per-id bindings create nothing: they
 * resolve the collection and return the manager it owns, so lookup by id and injection of the
 * collection reach the same objects.
 */
#include "app/remote_configs/RemoteConfigsAssetInstaller.h"

#include <utility>

#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "app/remote_configs/RemoteConfigsValidator.h"
#include "platform/di/Container.h"

namespace Quenby::RemoteConfigs {

RemoteConfigsAssetInstaller::RemoteConfigsAssetInstaller(
    std::vector<RemoteConfigConsumerParams> consumers,
    std::vector<std::unique_ptr<BaseRemoteConfigsModuleInstaller>> modules, std::string appVersion)
    : _consumers(std::move(consumers)), _modules(std::move(modules)), _appVersion(std::move(appVersion)) {}

void RemoteConfigsAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.Bind<RemoteConfigsStateProvider>().AsSingle().NonLazy();
    container.Bind<RemoteConfigStorageManagers>().WithArguments(_consumers).AsSingle().NonLazy();
    for (const RemoteConfigConsumerParams& consumer : _consumers) {
        container.Bind<RemoteConfigStorageManager>()
            .WithId(consumer.Id)
            .FromMethod([id = consumer.Id](platform::di::Container& c) -> RemoteConfigStorageManager& {
                // Find cannot return null here, because the collection is built from the same
                // _consumers list that supplied the id. The lambda holds its own copy of the id
                // since it runs at resolve time, after this loop.
                return *c.Resolve<RemoteConfigStorageManagers>().Find(id);
            })
            .AsSingle();
    }
    container.Bind<RemoteConfigsValidator>().WithArguments(_appVersion).AsSingle();
    // Modules come last, so the bindings above are already registered when their Install runs.
    for (const auto& module : _modules) {
        module->Install(container);
    }
}

}  // namespace Quenby::RemoteConfigs
