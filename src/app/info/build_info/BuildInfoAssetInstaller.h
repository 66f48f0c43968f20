// Binds the build-info provider as one instance.
#pragma once

#include "platform/di/Installer.h"

namespace Dravik::AppInfo {

class BuildInfoAssetInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace Dravik::AppInfo
