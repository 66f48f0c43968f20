// The app-wide routine runner: its object lives in the persistent scene, so its routines
// survive scene changes (the boot sequence, the issue catchers). Bound single in the project
// container; main thread only.
#pragma once

#include "app/project/BaseRoutinesRunner.h"
#include "platform/di/Inject.h"
#include "platform/scene/SceneManager.h"

namespace app {

class ProjectRoutinesRunner final : public BaseRoutinesRunner {
public:
    using Inject = platform::di::Inject<platform::SceneManager&>;

    explicit ProjectRoutinesRunner(platform::SceneManager& scenes)
        : BaseRoutinesRunner(scenes.PersistentScene(), "ProjectRoutinesRunner") {}
};

}  // namespace app
