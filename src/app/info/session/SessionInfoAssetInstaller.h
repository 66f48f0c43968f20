// Binds the session provider (eager, to its interfaces and itself), its data provider and its
// config, the device clock as the time source unless one is bound already, then lets each module
// installer bind into the same container, in list order.
#pragma once

#include <vector>

#include "app/info/session/SessionInfoConfig.h"
#include "platform/di/Installer.h"

namespace Dravik::AppInfo {

class BaseSessionInfoModuleInstaller : public platform::di::IInstaller {};

class SessionInfoAssetInstaller final : public platform::di::IInstaller {
public:
    // The module installers must outlive InstallBindings only.
    SessionInfoAssetInstaller(SessionInfoConfig config, std::vector<BaseSessionInfoModuleInstaller*> modules)
        : _config(config), _modules(std::move(modules)) {}

    void InstallBindings(platform::di::Container& container) override;

private:
    SessionInfoConfig _config;
    std::vector<BaseSessionInfoModuleInstaller*> _modules;
};

}  // namespace Dravik::AppInfo
