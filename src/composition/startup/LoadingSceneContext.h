// The loading scene's context: builds and owns the scene's start-up services (the main-scene loader,
// the progress controller and the launcher) over the scene's loading view, starts the launcher when
// the scene starts and disposes it when the scene goes. Every phase change of the bar is logged
// ("LoadingSceneContext->OnPhase: phase=<id> progress=<n>%") and shown in the view's phase text.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/loading/LoadingConfig.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneFwd.h"

namespace Quenby::RemoteConfigs {
class ITechnicalAnalytics;
}

namespace project::Loading {
class AppInitializationController;
class LoadingProgressController;
class LoadingScreenLauncher;
class SmoothSceneLoader;
class UISceneLoadingView;
}  // namespace project::Loading

namespace project {

class LoadingSceneContext final : public platform::Component {
public:
    struct Services {
        Loading::AppInitializationController* appInitialization = nullptr;
        platform::SceneManager* scenes = nullptr;
        // Whether the battle's first level is ready; asked when the config waits for it.
        std::function<bool()> isGameInitialized;
        Quenby::RemoteConfigs::ITechnicalAnalytics* technicalAnalytics = nullptr;
    };

    LoadingSceneContext();
    ~LoadingSceneContext() override;

    // phases maps a phase id to the text the view shows (an id it lacks shows itself).
    void Construct(Loading::UISceneLoadingView& view, Services services, Loading::LoadingConfig config,
                   nlohmann::json phases, std::function<void()> mainSceneActivated);

    [[nodiscard]] Loading::LoadingProgressController* Progress() const { return _progress.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnPhase(const std::string& phase);

    platform::Ref<Loading::UISceneLoadingView> _view;
    Services _services;
    Loading::LoadingConfig _config;
    nlohmann::json _phases;
    std::function<void()> _mainSceneActivated;
    std::unique_ptr<Loading::SmoothSceneLoader> _loader;
    std::unique_ptr<Loading::LoadingProgressController> _progress;
    std::unique_ptr<Loading::LoadingScreenLauncher> _launcher;
};

}  // namespace project
