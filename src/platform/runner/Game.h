// What the game hands the runner: how it composes the app and what it shows first. The runner
// knows no screen of its own; whatever the player sees comes from here.
//
// compose runs before App::Start (installers, scenes, component types). devToolModules runs after
// it, only when the developer panel is bound (--dev-panel), and the panel's installer runs what it
// returns. firstFlow runs once the app has started. The runner keeps the flow until the last frame
// has run and the screenshot is saved, then destroys it before the app, so its objects and
// subscriptions go while every app service still exists. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class App;
class BaseDevToolModuleInstaller;

// Whatever the game shows; the runner only owns it.
class GameFlow {
public:
    virtual ~GameFlow() = default;
};

struct Game {
    // Adds the game's bindings to the app; empty adds none.
    std::function<void(App&)> compose;
    // The developer panel's module installers, in the order they run; the runner keeps them as long
    // as the app. Empty adds none.
    std::function<std::vector<std::shared_ptr<BaseDevToolModuleInstaller>>(App&)> devToolModules;
    // Builds the first flow on the started app; empty, or returning null, shows nothing.
    std::function<std::unique_ptr<GameFlow>(App&)> firstFlow;
};

}  // namespace platform
