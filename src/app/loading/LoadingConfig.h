// The loading scene's settings: the main scene to load and whether the launcher waits for the first
// level before it shows the main scene.
#pragma once

#include <cstdint>

namespace project::Loading {

struct LoadingConfig {
    std::int32_t SceneToLoad = 2;
    bool IsWaitForGameInit = false;
};

}  // namespace project::Loading
