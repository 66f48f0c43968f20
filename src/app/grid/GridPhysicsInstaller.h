// Binds the project's physics2d world (one instance, stepped each fixed step) and answers the
// square grid's overlap query with it, so grids built from templates sample that world. A scene
// container that binds its own ICircleOverlapQuery (a battle over its stage's world) overrides it.
#pragma once

#include "platform/di/Installer.h"

namespace app {

class GridPhysicsInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace app
