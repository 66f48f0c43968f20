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
// app-configs step, build info and session info; and the device services: sound (the
// window's sound device, a silent one headless), vibration and connectivity, with their
// developer pages. Versions, issue catchers and
// the analytics pipeline join once the SDK initialisers they report through
// exist. appVersion is the build's version text that saved and fetched
// configurations are checked against.
void ComposeApp(platform::App& app, std::string appVersion);

}  // namespace project
