/*
 * Keeps one record per live scene in a list ordered by activation, which lookup, unloading and
 * shutdown all work on. Project installers are stored until Start, which must be called once,
 * because a second call would run them and subscribe again. Scene installers are looked up at each
 * activation, so they can still be added later.
 */
#include "platform/di/ProjectContext.h"

#include "platform/core/Log.h"

namespace platform::di {

ProjectContext::ProjectContext(FrameLoop& loop, SceneManager& scenes, Assets* assets, ComponentInjectors& injectors)
    : _scenes(scenes), _injectors(injectors), _container(std::make_unique<Container>(&loop)) {
    _objects.scene = &scenes.PersistentScene();
    _objects.assets = assets;
    _objects.injectors = &injectors;
    // The container gets the address of a member, which stays put because this class cannot be
    // copied or moved.
    _container->SetObjectContext(&_objects);
    _container->BindInstance(loop);
    _container->BindInstance(loop.GetClock());
    _container->BindInstance(scenes);
    _container->BindInstance(injectors);
    // Assets are optional, and binding takes a reference, so a null loader is left unbound.
    if (assets != nullptr) {
        _container->BindInstance(*assets);
    }
}

ProjectContext::~ProjectContext() {
    DisposeScenes();
    _container->Dispose();
}

void ProjectContext::DisposeScenes() {
    // Unsubscribing first keeps scene signals from changing the list while it is emptied. A second
    // call, such as the destructor's after an explicit one, finds nothing left to do.
    _subscriptions.Clear();
    while (!_sceneContexts.empty()) {
        _sceneContexts.back()->container->Dispose();
        _sceneContexts.pop_back();
    }
}

void ProjectContext::AddInstaller(InstallFunction installer) { _installers.push_back(std::move(installer)); }

void ProjectContext::AddInstaller(IInstaller& installer) {
    // Only a reference is captured, so the installer must stay alive until Start has run.
    _installers.push_back([&installer](Container& container) { installer.InstallBindings(container); });
}

void ProjectContext::AddSceneInstaller(std::string sceneName, InstallFunction installer) {
    _sceneInstallers.emplace(std::move(sceneName), std::move(installer));
}

void ProjectContext::Start() {
    for (auto& installer : _installers) {
        installer(*_container);
    }
    _container->Start();
    _subscriptions.Add(_scenes.SceneActivating, [this](Scene& scene) { OnSceneActivating(scene); });
    _subscriptions.Add(_scenes.SceneUnloading, [this](Scene& scene) { OnSceneUnloading(scene); });
}

Container* ProjectContext::SceneContainer(const Scene& scene) const {
    for (const auto& context : _sceneContexts) {
        if (context->scene == &scene) {
            return context->container.get();
        }
    }
    return nullptr;
}

void ProjectContext::OnSceneActivating(Scene& scene) {
    auto context = std::make_unique<SceneContext>();
    context->scene = &scene;
    // Copies the project's assets and injectors; only the scene is then replaced.
    context->objects = _objects;
    context->objects.scene = &scene;
    context->container = _container->CreateSubContainer();
    context->container->SetObjectContext(&context->objects);
    context->container->BindInstance(scene);
    // Taken before the move below empties the pointer. The container is on the heap, so the
    // reference survives growth of the list.
    Container& container = *context->container;
    _sceneContexts.push_back(std::move(context));
    // Installers under an equal name run in the order they were added, as a multimap keeps it.
    auto [first, last] = _sceneInstallers.equal_range(scene.Name());
    for (auto it = first; it != last; ++it) {
        it->second(container);
    }
    container.Start();
    _injectors.InjectTree(container, scene);
}

void ProjectContext::OnSceneUnloading(Scene& scene) {
    for (auto it = _sceneContexts.begin(); it != _sceneContexts.end(); ++it) {
        if ((*it)->scene == &scene) {
            (*it)->container->Dispose();
            _sceneContexts.erase(it);
            return;
        }
    }
}

}  // namespace platform::di
