// Binds the app-versions handler (eager, to its interfaces and itself) and its data provider.
#pragma once

#include "platform/di/Installer.h"

namespace Dravik::AppInfo {

class AppVersionsHandlerAssetInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace Dravik::AppInfo
