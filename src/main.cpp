// Entry point: parses the command line and hands over to the runner.
#include <cstdio>
#include <string>
#include <vector>

#include "BuildInfoValues.h"
#include "app/composition/AppComposition.h"
#include "battle/installers/GameplayContextInstaller.h"
#include "platform/runner/CommandLine.h"
#include "platform/runner/Runner.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    platform::ParseResult parsed = platform::ParseCommandLine(args);
    if (!parsed.Ok()) {
        std::fprintf(stderr, "brevok: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(platform::Usage().c_str(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::printf("brevok %s (build %d, %s, commit %s)\n", BREVOK_VERSION, BREVOK_BUILD_NUMBER,
                    BREVOK_BUILD_TIME, BREVOK_COMMIT);
        return 0;
    }
    return platform::Run(parsed.options, [](platform::App& app) {
        project::ComposeApp(app, BREVOK_VERSION);
        // The battle builds on the app's bindings, so it joins after them.
        app.Project().AddInstaller(
            [](platform::di::Container& container) { brevok::Gameplays::GameplayContextInstaller().InstallBindings(container); });
    });
}
