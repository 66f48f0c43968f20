// The composition root: the project container (app-wide, lives for the whole
// run) and one child container per loaded scene.
//
// Start runs the project installers in the order added, binds the platform
// services given at construction, starts the project container and follows
// the scene manager. When a scene is about to go live (its objects built, no
// Awake yet) its scene context is made: a child container whose object
// context is that scene, the installers registered for the scene's name run,
// it starts, and every component of the scene registered in the injectors
// gets Construct. When the scene starts unloading its container is disposed
// (services first, while the scene's objects still exist). Destroying the
// project context disposes the scene containers, newest first, then the
// project container. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/di/ComponentInjectors.h"
#include "platform/di/Container.h"
#include "platform/di/Installer.h"
#include "platform/di/ObjectContext.h"

namespace platform::di {

class ProjectContext {
public:
    using InstallFunction = std::function<void(Container&)>;

    ProjectContext(FrameLoop& loop, SceneManager& scenes, Assets* assets, ComponentInjectors& injectors);
    ~ProjectContext();
    ProjectContext(const ProjectContext&) = delete;
    ProjectContext& operator=(const ProjectContext&) = delete;

    // Installers of the project container, run by Start in the order added.
    void AddInstaller(InstallFunction installer);
    void AddInstaller(IInstaller& installer);
    // Installers of every scene context made for a scene of this name.
    void AddSceneInstaller(std::string sceneName, InstallFunction installer);

    void Start();
    // Disposes every scene container, newest first, and stops following the
    // scene manager; for shutdown, before the scenes' objects go.
    void DisposeScenes();

    [[nodiscard]] Container& GetContainer() { return *_container; }
    // The scene's container, or null when it has none (not loaded).
    [[nodiscard]] Container* SceneContainer(const Scene& scene) const;

private:
    struct SceneContext {
        Scene* scene;
        ObjectContext objects;
        std::unique_ptr<Container> container;
    };

    void OnSceneActivating(Scene& scene);
    void OnSceneUnloading(Scene& scene);

    SceneManager& _scenes;
    ComponentInjectors& _injectors;
    ObjectContext _objects;
    std::unique_ptr<Container> _container;
    std::vector<InstallFunction> _installers;
    std::multimap<std::string, InstallFunction> _sceneInstallers;
    std::vector<std::unique_ptr<SceneContext>> _sceneContexts;
    SubscriptionBag _subscriptions;
};

}  // namespace platform::di
