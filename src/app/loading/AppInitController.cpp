/*
 * Runs the boot sequence as a coroutine handed to a routine runner outside this component.
 * Construct has to come before Start, which otherwise logs an error and starts nothing. The scene
 * indices are copied into the routine at Start, so a later SetSceneIndices does not reach a
 * sequence already under way.
 */
#include "app/loading/AppInitController.h"

#include <memory>

#include "app/project/IRoutinesRunner.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneOperation.h"

namespace project::Loading {

void AppInitController::Construct(app::IRoutinesRunner& routinesRunner, platform::SceneManager& scenes) {
    _routinesRunner = &routinesRunner;
    _scenes = &scenes;
}

void AppInitController::SetSceneIndices(int appConfigsSceneIndex, int appLoadingSceneIndex) {
    _appConfigsSceneIndex = appConfigsSceneIndex;
    _appLoadingSceneIndex = appLoadingSceneIndex;
}

void AppInitController::Start() {
    if (_routinesRunner == nullptr || _scenes == nullptr) {
        platform::Log::Error("AppInitController", "Start", "not constructed; the boot sequence does not run");
        return;
    }
    _routinesRunner->StartRoutine(Boot(*_scenes, _appConfigsSceneIndex, _appLoadingSceneIndex));
}

// Takes what it needs by value: the boot scene and this component are gone before it ends.
platform::Routine AppInitController::Boot(platform::SceneManager& scenes, int appConfigsSceneIndex,
                                          int appLoadingSceneIndex) {
    co_await platform::NextFrame();
    std::shared_ptr<platform::SceneOperation> configs = scenes.LoadSceneAsync(appConfigsSceneIndex);
    // The lambda holds its own shared pointer, which keeps the operation alive for as long as the
    // wait polls it.
    auto configsLoaded = platform::WaitUntil([configs] { return configs->IsDone(); });
    co_await configsLoaded;
    // The second load is requested only after the first is done, so the configs scene is in before
    // the loading scene begins to load.
    std::shared_ptr<platform::SceneOperation> loading = scenes.LoadSceneAsync(appLoadingSceneIndex);
    auto loadingLoaded = platform::WaitUntil([loading] { return loading->IsDone(); });
    co_await loadingLoaded;
    co_await platform::NextFrame();
    // The boot scene has build index 0 and is looked up only now, after both other scenes are
    // loaded. When the lookup gives null, the routine ends without unloading anything.
    if (platform::Scene* boot = scenes.GetSceneByBuildIndex(0)) {
        std::shared_ptr<platform::SceneOperation> unload = scenes.UnloadSceneAsync(*boot);
        auto unloaded = platform::WaitUntil([unload] { return unload->IsDone(); });
        co_await unloaded;
    }
}

}  // namespace project::Loading
