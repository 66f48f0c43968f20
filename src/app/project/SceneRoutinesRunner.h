// One scene's routine runner: its object lives in that scene, so its routines end when the
// scene unloads. Bound single in each scene container; main thread only.
#pragma once

#include "app/project/BaseRoutinesRunner.h"
#include "platform/di/Inject.h"
#include "platform/scene/Scene.h"

namespace app {

class SceneRoutinesRunner final : public BaseRoutinesRunner {
public:
    using Inject = platform::di::Inject<platform::Scene&>;

    explicit SceneRoutinesRunner(platform::Scene& scene) : BaseRoutinesRunner(scene, "SceneRoutinesRunner") {}
};

}  // namespace app
