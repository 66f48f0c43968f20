// Binds the "is_tester" common parameter (eager, initialize order -100 so it registers first).
#pragma once

#include "platform/di/Installer.h"

namespace Dravik::Analytics {

class IdentifierAnalyticsModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace Dravik::Analytics
