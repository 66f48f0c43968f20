// Binds remote configuration: the shared state provider, one storage manager per declared storage
// (each under its storage id: Resolve<RemoteConfigStorageManager>("ab_test")), all managers at once
// (RemoteConfigStorageManagers, whose Find serves services that take them by injection), the version
// check for this build, then the listed modules in order. Asking for a storage id that is not declared
// fails like a missing binding.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/remote_configs/BaseRemoteConfigsModuleInstaller.h"
#include "app/remote_configs/RemoteConfigConsumerParams.h"
#include "platform/di/Installer.h"

namespace Quenby::RemoteConfigs {

class RemoteConfigsAssetInstaller final : public platform::di::IInstaller {
public:
    // appVersion is the build's version text, which saved and fetched sets are checked against.
    RemoteConfigsAssetInstaller(std::vector<RemoteConfigConsumerParams> consumers,
                                std::vector<std::unique_ptr<BaseRemoteConfigsModuleInstaller>> modules,
                                std::string appVersion);

    void InstallBindings(platform::di::Container& container) override;

private:
    std::vector<RemoteConfigConsumerParams> _consumers;
    std::vector<std::unique_ptr<BaseRemoteConfigsModuleInstaller>> _modules;
    std::string _appVersion;
};

}  // namespace Quenby::RemoteConfigs
