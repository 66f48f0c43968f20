// The boot scene's one component: when it starts, it brings in the app-configs scene and the loading
// scene, one after the other, and unloads the boot scene. The sequence runs on the app-wide routine
// runner, so it outlives the boot scene it removes. Scene indices are scene settings.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneFwd.h"

namespace app {
class IRoutinesRunner;
}

namespace project::Loading {

class AppInitController final : public platform::Component {
public:
    AppInitController() = default;

    void Construct(app::IRoutinesRunner& routinesRunner, platform::SceneManager& scenes);
    void SetSceneIndices(int appConfigsSceneIndex, int appLoadingSceneIndex);

protected:
    void Start() override;

private:
    static platform::Routine Boot(platform::SceneManager& scenes, int appConfigsSceneIndex,
                                  int appLoadingSceneIndex);

    int _appLoadingSceneIndex = 1;
    int _appConfigsSceneIndex = 3;
    app::IRoutinesRunner* _routinesRunner = nullptr;
    platform::SceneManager* _scenes = nullptr;
};

}  // namespace project::Loading
