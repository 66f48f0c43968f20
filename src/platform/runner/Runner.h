// Runs the app: loads the input script, opens the window (or the null
// renderer with --headless), builds the platform services and the app on
// them, steps frames until quit or --frames, saves --screenshot, and returns
// the process exit code: 0, 1 when the screenshot could not be saved, 2 for a
// bad input script.
//
// Without a display the window falls back to an offscreen software renderer,
// so a run and its screenshot behave as with a window.
#pragma once

#include "platform/runner/App.h"
#include "platform/runner/CommandLine.h"

namespace platform {

// configure adds the game's installers, scenes and component types to the app.
int Run(const Options& options, App::Configure configure = {});

}  // namespace platform
