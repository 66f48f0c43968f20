// The game's composition root: what the app binds in the project container
// before it starts, and what it shows first. It is the one module that sees
// every subsystem, so bindings that cross them are made here. main hands
// ComposeGame to the runner; tests can compose the same way on their own app.
#pragma once

#include <string>

#include "platform/runner/App.h"
#include "platform/runner/Game.h"

namespace project {

// Seeds the app's shared generator from --seed and adds every app-wide service built so far: the
// project context (project controller, routine runner, pause relay) with the platform's device
// switches, the analytics pipeline with its four back-end stand-ins, app information (build,
// identifier and tester flag, session, playtime, versions, issue catchers), remote configuration
// (with the run's --remote-config source or the data folder's config file), A/B tests, the
// balance-sheet pipeline and the app-configs step, and the start-up road: SDK start-up, consent,
// the purchases and ads start-up stand-ins, uninstall tracking and the step runner. Each start-up
// scene gets the scene context installer. Also the physics world that the square grid samples,
// the device services (sound, vibration, connectivity, with their developer pages, and the
// local notifications frame on the device's stand-in), the battle and the menu shell
// (with stand-ins for the play button's game starter and the bottom bar's feature gates). appVersion
// is the build's version text that saved and fetched configurations are checked against.
void ComposeApp(platform::App& app, std::string appVersion);

// The game for the runner: ComposeApp's bindings, then the start-up road (boot, loading screen,
// main scene) as the first flow; the main scene opens on the main menu. With the developer panel the
// runner also gets its modules (MakeDevToolModules).
platform::Game ComposeGame(std::string appVersion);

}  // namespace project
