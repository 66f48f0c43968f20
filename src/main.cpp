// Entry point: parses the command line and runs the game the composition root composes.
#include <cstdio>
#include <string>
#include <vector>

#include "BuildInfoValues.h"
#include "composition/AppComposition.h"
#include "platform/runner/CommandLine.h"
#include "platform/runner/Runner.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    platform::ParseResult parsed = platform::ParseCommandLine(args);
    // A bad command line ends here, before any game is composed; status 2 sets it apart from the 0
    // of help and version.
    if (!parsed.Ok()) {
        std::fprintf(stderr, "brevok: %s\n", parsed.error.c_str());
        return 2;
    }
    // Help is tested before version, so giving both prints only the usage.
    if (parsed.options.help) {
        std::fputs(platform::Usage().c_str(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::printf("brevok %s (build %d, %s, commit %s)\n", BREVOK_VERSION, BREVOK_BUILD_NUMBER,
                    BREVOK_BUILD_TIME, BREVOK_COMMIT);
        return 0;
    }
    // The runner's result becomes the exit status of the process.
    return platform::Run(parsed.options, project::ComposeGame(BREVOK_VERSION));
}
