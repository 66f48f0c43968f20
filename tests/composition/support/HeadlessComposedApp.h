// The game as brevok composes it, headless, in a fresh data folder: for tests that resolve composed
// services without playing through the menu. Extra bindings go in through App().Project() before Start.
#pragma once

#include <memory>

#include "composition/AppComposition.h"
#include "platform/assets/Assets.h"
#include "platform/di/Container.h"
#include "platform/runner/App.h"
#include "platform/runner/PlatformServices.h"
#include "support/TempFolder.h"

namespace testing_support {

class HeadlessComposedApp {
public:
    HeadlessComposedApp() {
        _services.scheduler.Install();
        platform::Options options;
        options.headless = true;
        _app = std::make_unique<platform::App>(_services, options, _folder.Path(),
                                               platform::Assets::DefaultRoot());
        project::ComposeApp(*_app, "0.1.0");
    }

    [[nodiscard]] platform::App& App() { return *_app; }
    [[nodiscard]] platform::PlatformServices& Services() { return _services; }
    // Starts the app; its project's container.
    platform::di::Container& Start() {
        _app->Start();
        return _app->Project().GetContainer();
    }

private:
    TempFolder _folder;
    platform::PlatformServices _services;
    // Last, so it goes first.
    std::unique_ptr<platform::App> _app;
};

}  // namespace testing_support
