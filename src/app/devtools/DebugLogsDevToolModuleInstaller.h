// The developer panel's log-level module: binds its config (a copy of the one it holds) and
// DebugLogsController, made at start so the config's level applies at once.
#pragma once

#include "app/devtools/DebugLogsConfig.h"
#include "platform/devpanel/BaseDevToolModuleInstaller.h"

namespace app {

class DebugLogsDevToolModuleInstaller final : public platform::BaseDevToolModuleInstaller {
public:
    explicit DebugLogsDevToolModuleInstaller(DebugLogsConfig debugLogsConfig)
        : _debugLogsConfig(debugLogsConfig) {}

    void Install(platform::di::Container& container) override;

private:
    DebugLogsConfig _debugLogsConfig;
};

}  // namespace app
