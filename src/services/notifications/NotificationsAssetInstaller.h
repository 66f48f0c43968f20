// Binds the notifications frame: a copy of its config, the activation flag (NotificationsDataProvider)
// and NotificationsController under its interfaces and itself, created when the container starts;
// then runs its modules in list order (the device module, the developer module, the game's planner).
#pragma once

#include <memory>
#include <vector>

#include "platform/di/Installer.h"
#include "services/notifications/BaseNotificationsModuleInstaller.h"
#include "services/notifications/NotificationsConfig.h"

namespace Dravik::Notifications {

class NotificationsAssetInstaller final : public platform::di::IInstaller {
public:
    NotificationsAssetInstaller(NotificationsConfig config,
                                std::vector<std::shared_ptr<BaseNotificationsModuleInstaller>> modules);

    void InstallBindings(platform::di::Container& container) override;

private:
    NotificationsConfig _config;
    std::vector<std::shared_ptr<BaseNotificationsModuleInstaller>> _modules;
};

}  // namespace Dravik::Notifications
