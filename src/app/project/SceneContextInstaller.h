// Binds a scene's own services: its routine runner. Added to the project context for every
// scene that has services (AddSceneInstaller); runs when that scene's container is built.
#pragma once

#include "platform/di/Installer.h"

namespace app {

class SceneContextInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace app
