// The game's composition root: what the app binds in the project container
// before it starts, and what it shows first. It is the one module that sees
// every subsystem, so bindings that cross them are made here. main hands
// ComposeGame to the runner; tests can compose the same way on their own app.
#pragma once

#include <string>

#include "platform/runner/App.h"
#include "platform/runner/Game.h"

namespace project {

// Seeds the app's shared generator from --seed and adds the app-wide
// installers: remote configuration (with the run's --remote-config source or
// the data folder's config file), A/B tests, the balance-sheet pipeline, the
// app-configs step, build info, session info and the physics world that the
// square grid samples (SquaredGrid is registered for templates); and the device
// services: sound (the window's sound device, a silent one headless), vibration
// and connectivity, with their developer pages. Versions,
// issue catchers and the analytics pipeline join once the SDK initialisers they
// report through exist. appVersion is the build's version text that saved and
// fetched configurations are checked against.
void ComposeApp(platform::App& app, std::string appVersion);

// The game for the runner: ComposeApp's bindings, then the demo screens as the
// first flow until the game's own loading screen and menu take their place.
platform::Game ComposeGame(std::string appVersion);

}  // namespace project
