// Binds the app-configs step as itself, one instance created at once. Needs the balance-sheet pipeline.
#pragma once

#include "platform/di/Installer.h"

namespace project::Loading {

class AppConfigsSceneAssetInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace project::Loading
