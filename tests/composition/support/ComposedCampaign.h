// The composed game in the test process, started at an absolute campaign level: the start-up road
// has applied the balance sheets and the gameplay controller has loaded the level. Steps its frame
// loop by hand, 1/60 s a frame. A seed and a fixed frame time make its bots take their search
// results on fixed frames, so a battle plays the same however busy the machine is. Values an
// earlier run of the game left in the store can be put there before the start.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/loading/AppConfigsSceneController.h"
#include "battle/gameplay/GameplayController.h"
#include "composition/AppComposition.h"
#include "platform/assets/Assets.h"
#include "platform/runner/App.h"
#include "platform/runner/PlatformServices.h"
#include "support/TempFolder.h"

namespace composition_testing {

class ComposedCampaign {
public:
    static constexpr double Frame = 1.0 / 60.0;

    explicit ComposedCampaign(int absoluteLevel, unsigned seed = 11,
                              const std::vector<std::pair<std::string, int>>& storedInts = {}) {
        _services.scheduler.Install();
        platform::Options options;
        options.headless = true;
        options.seed = seed;
        options.fixedDt = Frame;
        _app = std::make_unique<platform::App>(_services, options, _folder.Path(),
                                               platform::Assets::DefaultRoot());
        _app->Store().SetInt("absolute-level-num", absoluteLevel);
        for (const auto& [key, value] : storedInts) {
            _app->Store().SetInt(key, value);
        }
        project::ComposeApp(*_app, "0.1.0");
        _app->Start();
        Container().Resolve<project::Loading::AppConfigsSceneController>().InitializeAsync().Forget();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!IsLoaded() && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~ComposedCampaign() { _app.reset(); }
    ComposedCampaign(const ComposedCampaign&) = delete;
    ComposedCampaign& operator=(const ComposedCampaign&) = delete;

    // The sheets are applied and the level is loaded.
    [[nodiscard]] static bool IsLoaded() { return brevok::Gameplays::GameplayController::IsInitialized(); }
    [[nodiscard]] platform::di::Container& Container() { return _app->Project().GetContainer(); }
    void Step() { _services.loop.Step(Frame); }

private:
    testing_support::TempFolder _folder;
    platform::PlatformServices _services;
    std::unique_ptr<platform::App> _app;
};

}  // namespace composition_testing
