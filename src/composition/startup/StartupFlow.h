// The game's first flow: the start-up road. It registers the start-up scenes and loads the boot
// scene; the boot scene brings in the app-configs scene and the loading scene, whose launcher runs
// the start-up steps while the main scene loads held, and activates the main scene when they
// succeed. The main scene opens on the main menu. A
// required step that fails leaves the loading screen up with its bar stopped.
//
// Build it after App::Start and destroy it before the app. Main thread only.
#pragma once

#include <memory>

#include "platform/core/Event.h"
#include "platform/runner/Game.h"

namespace platform {
class App;
class Scene;
}  // namespace platform

namespace brevok::Menu {
class MainMenuScene;
}

namespace project {

class LoadingSceneContext;

class StartupFlow final : public platform::GameFlow {
public:
    static constexpr int BootSceneIndex = 0;
    static constexpr int LoadingSceneIndex = 1;
    static constexpr int MainSceneIndex = 2;
    static constexpr int AppConfigsSceneIndex = 3;
    static constexpr int MainSagaGameplaySceneIndex = 4;
    static constexpr int PvpGameplaySceneIndex = 5;
    static constexpr int DailyOperationGameplaySceneIndex = 6;

    explicit StartupFlow(platform::App& app);
    ~StartupFlow() override;
    StartupFlow(const StartupFlow&) = delete;
    StartupFlow& operator=(const StartupFlow&) = delete;

    // The main scene's content once the main scene is active; null before.
    [[nodiscard]] brevok::Menu::MainMenuScene* Main() const { return _main.get(); }

private:
    void RegisterScenes();
    void BuildBoot(platform::Scene& scene);
    void BuildLoading(platform::Scene& scene);

    platform::App& _app;
    std::unique_ptr<brevok::Menu::MainMenuScene> _main;
};

}  // namespace project
