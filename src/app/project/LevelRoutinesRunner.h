// A routine runner for a level's scope, in the scene the level is loaded into. Nothing binds
// it yet; it is here for a level container to use. Main thread only.
#pragma once

#include "app/project/BaseRoutinesRunner.h"
#include "platform/di/Inject.h"
#include "platform/scene/Scene.h"

namespace app {

class LevelRoutinesRunner final : public BaseRoutinesRunner {
public:
    using Inject = platform::di::Inject<platform::Scene&>;

    explicit LevelRoutinesRunner(platform::Scene& scene) : BaseRoutinesRunner(scene, "LevelRoutinesRunner") {}
};

}  // namespace app
