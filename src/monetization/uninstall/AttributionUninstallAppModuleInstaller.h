// Binds uninstall tracking: the token wrapper (single, to its interface) and the controller (eager,
// with its initialize and dispose hooks). Needs the SDK start-up's bindings.
#pragma once

#include "platform/di/Installer.h"

namespace Dravik::AttributionUninstall {

class AttributionUninstallAppModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace Dravik::AttributionUninstall
