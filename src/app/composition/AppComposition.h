// The game's composition root: what the app binds in the project container
// before it starts. main hands this to the runner; tests can compose the same
// way on their own app.
#pragma once

#include <string>

#include "platform/runner/App.h"

namespace project {

// Seeds the app's shared generator from --seed and adds the app-wide
// installers: remote configuration (with the run's --remote-config source or
// the data folder's config file), A/B tests, the balance-sheet pipeline, the
// app-configs step, build info, session info and the physics world that the
// square grid samples (SquaredGrid is registered for templates). Versions,
// issue catchers and the analytics pipeline join once the SDK initialisers they
// report through exist. appVersion is the build's version text that saved and
// fetched configurations are checked against.
void ComposeApp(platform::App& app, std::string appVersion);

}  // namespace project
