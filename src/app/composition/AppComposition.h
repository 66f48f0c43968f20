// The game's composition root: what the app binds in the project container
// before it starts. main hands this to the runner; tests can compose the same
// way on their own app.
#pragma once

#include <string>

#include "platform/runner/App.h"

namespace project {

// Adds the app-wide installers: remote configuration (with the run's
// --remote-config source or the data folder's config file), A/B tests, the
// balance-sheet pipeline and the app-configs step. appVersion is the build's
// version text that saved and fetched configurations are checked against.
void ComposeApp(platform::App& app, std::string appVersion);

}  // namespace project
