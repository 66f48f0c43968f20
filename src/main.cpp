// Entry point: parses the command line and hands over to the runner.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BuildInfoValues.h"
#include "app/composition/AppComposition.h"
#include "monetization/consent/ConsentAssetInstaller.h"
#include "monetization/consent/ConsentFlowLauncher.h"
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
        app.Project().AddInstaller([](platform::di::Container& container) {
            namespace Consents = Dravik::Consents;
            Consents::ConsentAssetInstaller(std::make_shared<Consents::VexmarConsentAssetInstaller>())
                .InstallBindings(container);
            // Until the start-up step runner awaits the "consent" step, the flow starts with the app.
            container.BindInterfacesTo<Consents::ConsentFlowLauncher>().AsSingle().NonLazy();
        });
    });
}
