#include "composition/startup/StartupFlow.h"

#include "app/loading/AppInitController.h"
#include "app/loading/AppInitializationController.h"
#include "app/loading/LoadingConfig.h"
#include "app/loading/UISceneLoadingView.h"
#include "app/project/ProjectRoutinesRunner.h"
#include "battle/gameplay/GameplayController.h"
#include "app/remote_configs/ITechnicalAnalytics.h"
#include "composition/startup/LoadingSceneContext.h"
#include "menu/shell/MainMenuScene.h"
#include "platform/core/Log.h"
#include "platform/runner/App.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

namespace project {
namespace {

constexpr std::string_view LoadingViewKey = "ui/loading/loading_view";
constexpr std::string_view PhasesKey = "ui/loading/phases";

}  // namespace

StartupFlow::StartupFlow(platform::App& app) : _app(app) {
    RegisterScenes();
    _app.Scenes().LoadSceneAsync(BootSceneIndex);
}

StartupFlow::~StartupFlow() = default;

void StartupFlow::RegisterScenes() {
    platform::SceneManager& scenes = _app.Scenes();
    scenes.Register(BootSceneIndex, "Boot", [this](platform::Scene& scene) { BuildBoot(scene); });
    scenes.Register(LoadingSceneIndex, "Loading", [this](platform::Scene& scene) { BuildLoading(scene); });
    // The main scene holds the game; the menu's screens live in the app's UI.
    scenes.Register(MainSceneIndex, "Main", [](platform::Scene&) {});
    // The balance sheets are parsed by the app-wide app-configs step; the scene marks its place.
    scenes.Register(AppConfigsSceneIndex, "AppConfigs", [](platform::Scene&) {});
    // The campaign's mode scene, loaded beside the main scene for each battle; its scene container
    // holds the campaign's result-screen services.
    scenes.Register(MainSagaGameplaySceneIndex, "MainSagaGameplayScene", [](platform::Scene&) {});
    // The PvP mode's scene; its container holds the PvP result controllers.
    scenes.Register(PvpGameplaySceneIndex, "PVPGameplayScene", [](platform::Scene&) {});
    // The daily operations' mission scene; its container holds the mode's result-screen services.
    scenes.Register(DailyOperationGameplaySceneIndex, "DailyOperationGameplayScene", [](platform::Scene&) {});
}

void StartupFlow::BuildBoot(platform::Scene& scene) {
    platform::di::Container& container = _app.Project().GetContainer();
    platform::GameObject& object = scene.CreateObject("AppInit");
    auto& boot = object.AddComponent<Loading::AppInitController>();
    boot.SetSceneIndices(AppConfigsSceneIndex, LoadingSceneIndex);
    boot.Construct(container.Resolve<app::ProjectRoutinesRunner>(), _app.Scenes());
}

void StartupFlow::BuildLoading(platform::Scene& scene) {
    platform::di::Container& container = _app.Project().GetContainer();
    platform::Canvas& canvas = _app.Ui().CreateCanvas(scene, "LoadingCanvas");
    platform::GameObject* root = _app.Ui().Instantiate(LoadingViewKey, canvas.GetGameObject(), &container);
    if (root == nullptr) {
        platform::Log::Error("StartupFlow", "BuildLoading", "the loading view could not be made");
        return;
    }
    auto& view = root->AddComponent<Loading::UISceneLoadingView>();
    view.FindParts();
    nlohmann::json phases = nlohmann::json::object();
    if (auto asset = _app.GetAssets().Load(PhasesKey)) {
        phases = asset->Json();
    }
    LoadingSceneContext::Services services;
    services.appInitialization = &container.Resolve<Loading::AppInitializationController>();
    services.scenes = &_app.Scenes();
    services.technicalAnalytics = container.TryResolve<Quenby::RemoteConfigs::ITechnicalAnalytics>();
    Loading::LoadingConfig config;
    config.SceneToLoad = MainSceneIndex;
    // The loading screen stays until the battle's first level is loaded.
    config.IsWaitForGameInit = true;
    services.isGameInitialized = [] { return brevok::Gameplays::GameplayController::IsInitialized(); };
    platform::GameObject& contextObject = scene.CreateObject("LoadingContext");
    contextObject.AddComponent<LoadingSceneContext>().Construct(
        view, services, config, std::move(phases), [this] {
            if (!_main) {
                _main = std::make_unique<brevok::Menu::MainMenuScene>(
                    _app.Ui(), _app.Scenes().PersistentScene(), _app.GetAssets(),
                    _app.Project().GetContainer());
            }
        });
}

}  // namespace project
