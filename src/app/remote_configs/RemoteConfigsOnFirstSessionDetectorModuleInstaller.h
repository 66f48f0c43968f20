// Binds the first-session report, created when the container starts.
#pragma once

#include "app/remote_configs/BaseRemoteConfigsModuleInstaller.h"

namespace Quenby::RemoteConfigs {

class RemoteConfigsOnFirstSessionDetectorModuleInstaller final : public BaseRemoteConfigsModuleInstaller {
public:
    void Install(platform::di::Container& container) override;
};

}  // namespace Quenby::RemoteConfigs
