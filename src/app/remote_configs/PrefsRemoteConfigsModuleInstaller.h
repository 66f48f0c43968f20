// Binds the saved copies in the settings store as the loader and saver of remote configuration.
#pragma once

#include "app/remote_configs/BaseRemoteConfigsModuleInstaller.h"

namespace Quenby::RemoteConfigs {

class PrefsRemoteConfigsModuleInstaller final : public BaseRemoteConfigsModuleInstaller {
public:
    void Install(platform::di::Container& container) override;
};

}  // namespace Quenby::RemoteConfigs
