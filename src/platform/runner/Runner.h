// Runs the app: builds the clock and frame loop, steps frames until quit or
// until --frames is reached, and returns the process exit code.
#pragma once

#include "platform/runner/CommandLine.h"

namespace platform {

int Run(const Options& options);

}  // namespace platform
