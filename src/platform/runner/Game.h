// What the game hands the runner: how it composes the app and what it shows first. The runner
// knows no screen of its own; whatever the player sees comes from here.
//
// compose runs before App::Start (installers, scenes, component types); firstFlow runs once the
// app has started. The runner keeps the flow until the last frame has run and the screenshot is
// saved, then destroys it before the app, so its objects and subscriptions go while every app
// service still exists. Main thread only.
#pragma once

#include <functional>
#include <memory>

namespace platform {

class App;

// Whatever the game shows; the runner only owns it.
class GameFlow {
public:
    virtual ~GameFlow() = default;
};

struct Game {
    // Adds the game's bindings to the app; empty adds none.
    std::function<void(App&)> compose;
    // Builds the first flow on the started app; empty, or returning null, shows nothing.
    std::function<std::unique_ptr<GameFlow>(App&)> firstFlow;
};

}  // namespace platform
