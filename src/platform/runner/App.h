// The app on top of the platform services: the scene manager, the template
// registry, the keyed assets, the settings store in the data folder and the
// project context whose container holds every service.
//
// Shutdown order: scene containers, then every scene object (their OnDestroy
// may still use project services), then the project container, the UI, the
// tweens, the assets and the store, which is flushed last. The store is also
// flushed (synced to the device) when the loop pauses, loses focus or quits.
// A component bound in the project container goes with its scene object: it
// gets OnDestroy, and the project container's Dispose passes it by.
//
// The runner builds it after the platform is attached and steps it until the
// run ends; the game's composition root adds its installers, scenes and
// component types before Start (see Game.h). Destroyed before the platform
// services. Main thread only.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/assets/Assets.h"
#include "platform/core/Event.h"
#include "platform/di/Di.h"
#include "platform/runner/CommandLine.h"
#include "platform/runner/PlatformServices.h"
#include "platform/scene/Scene.h"
#include "platform/store/ISettingsStore.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiSystem.h"

namespace platform {

// The data folder of this run (settings store, caches, back-end logs).
struct DataFolder {
    std::filesystem::path path;
};

class App {
public:
    App(PlatformServices& services, Options options, std::filesystem::path dataFolder,
        std::filesystem::path assetsRoot);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Runs the project installers and starts the project container.
    void Start();

    [[nodiscard]] PlatformServices& Services() { return _services; }
    [[nodiscard]] SceneManager& Scenes() { return *_scenes; }
    [[nodiscard]] ComponentRegistry& Registry() { return _registry; }
    [[nodiscard]] di::ComponentInjectors& Injectors() { return _injectors; }
    [[nodiscard]] Assets& GetAssets() { return *_assets; }
    [[nodiscard]] ISettingsStore& Store() { return *_store; }
    [[nodiscard]] di::ProjectContext& Project() { return *_project; }
    [[nodiscard]] TweenManager& Tweens() { return *_tweens; }
    [[nodiscard]] UiSystem& Ui() { return *_ui; }
    [[nodiscard]] const DataFolder& Data() const { return _data; }
    // The command line of this run.
    [[nodiscard]] const Options& RunOptions() const { return _options; }

private:
    void BindPlatform(di::Container& container);

    PlatformServices& _services;
    Options _options;
    DataFolder _data;
    std::unique_ptr<SceneManager> _scenes;
    ComponentRegistry _registry;
    di::ComponentInjectors _injectors;
    std::unique_ptr<Assets> _assets;
    std::unique_ptr<ISettingsStore> _store;
    std::unique_ptr<TweenManager> _tweens;
    std::unique_ptr<UiSystem> _ui;
    std::unique_ptr<di::ProjectContext> _project;
    SubscriptionBag _storeFlushes;
};

}  // namespace platform
