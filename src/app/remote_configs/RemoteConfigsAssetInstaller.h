// Binds remote configuration: the shared state provider, one storage manager per declared storage
// (each under its storage id, e.g. Id<"ab_test", RemoteConfigStorageManager&>), all managers at once
// (RemoteConfigStorageManagers), the version check for this build, then the listed modules in order.
// Asking for a storage id that is not declared fails at injection, as a missing binding does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/remote_configs/BaseRemoteConfigsModuleInstaller.h"
#include "app/remote_configs/RemoteConfigConsumerParams.h"

namespace platform::di {
class Container;
}

namespace Quenby::RemoteConfigs {

class RemoteConfigsAssetInstaller final {
public:
    // appVersion is the build's version text, which saved and fetched sets are checked against.
    RemoteConfigsAssetInstaller(std::vector<RemoteConfigConsumerParams> consumers,
                                std::vector<std::unique_ptr<BaseRemoteConfigsModuleInstaller>> modules,
                                std::string appVersion);

    void InstallBindings(platform::di::Container& container);

private:
    std::vector<RemoteConfigConsumerParams> _consumers;
    std::vector<std::unique_ptr<BaseRemoteConfigsModuleInstaller>> _modules;
    std::string _appVersion;
};

}  // namespace Quenby::RemoteConfigs
