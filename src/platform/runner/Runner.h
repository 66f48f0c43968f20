// Runs the app: loads the input script, opens the window (or the null
// renderer with --headless), builds the platform services and the app on
// them, steps frames until quit or --frames, saves --screenshot, and returns
// the process exit code: 0, 1 when the screenshot could not be saved, 2 for a
// bad input script.
//
// Without a display the window falls back to an offscreen software renderer,
// so a run and its screenshot behave as with a window. The assets folder is
// the one beside the executable, else the source tree's (a development
// build); the log says which.
#pragma once

#include "platform/runner/CommandLine.h"
#include "platform/runner/Game.h"

namespace platform {

// Runs the game the composition root hands over; an empty Game runs the bare platform.
int Run(const Options& options, Game game = {});

}  // namespace platform
