// Binds the battle's presentation: the battle camera, the building and fighter views, the stack
// look, the fighters' effects and the world renderer. The fog-of-war question answers "visible"
// until the battle rules bind their own.
#pragma once

#include "battle/camera/CameraController_v2.h"

namespace platform::di {
class Container;
}

namespace brevok::Gameplays {

class BattleViewsInstaller final {
public:
    explicit BattleViewsInstaller(BattleCameraConfig camera = {}) : _camera(camera) {}
    void InstallBindings(platform::di::Container& container) const;

private:
    BattleCameraConfig _camera;
};

}  // namespace brevok::Gameplays
