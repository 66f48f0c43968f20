// Binds the cloud provider as the app's IRemoteConfigsProvider, a copy of its settings, and the
// remote-configuration service stand-in built from the given options (unless one is bound already).
// The service reads real time from the frame-loop clock (the container's loop, else the current
// task scheduler's).
#pragma once

#include "app/remote_configs/BaseRemoteConfigsModuleInstaller.h"
#include "app/remote_configs/CloudRemoteConfigProviderConfigs.h"
#include "platform/sdk/RemoteConfigService.h"

namespace Quenby::RemoteConfigs {

class CloudRemoteConfigsModuleInstaller final : public BaseRemoteConfigsModuleInstaller {
public:
    CloudRemoteConfigsModuleInstaller(CloudRemoteConfigProviderConfigs settings,
                                      platform::RemoteConfigServiceOptions serviceOptions)
        : _settings(settings), _serviceOptions(std::move(serviceOptions)) {}

    void Install(platform::di::Container& container) override;

private:
    CloudRemoteConfigProviderConfigs _settings;
    platform::RemoteConfigServiceOptions _serviceOptions;
};

}  // namespace Quenby::RemoteConfigs
