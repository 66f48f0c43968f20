/*
 * Keeps the list of loaded scenes and turns load and unload requests into operations that a frame
 * loop callback carries out on a later frame. A load runs its builder on a dormant scene, holds it
 * until activation is allowed, then lists, announces and wakes it; an unload announces, empties,
 * unlists and buries it. Both end in Finish. CreateScene and MoveToScene act at once. The
 * persistent scene is kept outside _scenes, so lookups, SetActiveScene and unloading don't find
 * it.
 */
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <exception>

#include <fmt/core.h>

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneRuntime.h"

namespace platform {

SceneManager::SceneManager(FrameLoop& loop)
    : _loop(loop), _runtime(std::make_unique<detail::SceneRuntime>(loop)) {
    _persistent.reset(new Scene(*this, *_runtime, "Persistent", -1, Scene::State::Loaded));
    _stepId = _loop.Add(
        FramePhase::Update, [this] { Step(); }, SceneLoopOrder::Loading);
}

SceneManager::~SceneManager() {
    _loop.Remove(_stepId);
    {
        // Covers the destroy handlers, and must close before _runtime is reset because it refers
        // to the runtime.
        detail::SceneRuntime::Scope scope(*_runtime);
        for (Pending& pending : _pending) {
            if (pending.building) {
                pending.building->DestroyAllObjects();
                pending.building->_state = Scene::State::Unloaded;
            }
        }
        _pending.clear();
        // The newest scene goes first and the persistent one last, after the scenes that were
        // loaded beside it.
        for (auto scene = _scenes.rbegin(); scene != _scenes.rend(); ++scene) {
            (*scene)->DestroyAllObjects();
            (*scene)->_state = Scene::State::Unloaded;
        }
        _persistent->DestroyAllObjects();
        _persistent->_state = Scene::State::Unloaded;
    }
    _activeScene = nullptr;
    _scenes.clear();
    _persistent.reset();
    _runtime.reset();
}

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    if (buildIndex < 0) {
        Log::Error("SceneManager", "Register",
                   fmt::format("'{}': build index {} is negative", name, buildIndex));
        return;
    }
    // Index and name must each be unique. With 'Menu' registered at 0, both 'Menu' at 1 and 'Game'
    // at 0 are refused, and the earlier entry stays.
    for (const Registration& registration : _registered) {
        if (registration.buildIndex == buildIndex || registration.name == name) {
            Log::Error("SceneManager", "Register",
                       fmt::format("'{}' ({}): clashes with '{}' ({}); ignored", name, buildIndex,
                                   registration.name, registration.buildIndex));
            return;
        }
    }
    _registered.push_back({buildIndex, std::move(name), std::move(builder)});
}

// Only records the request; the work waits for Step. known is false after a failed lookup, which
// still gets an operation, so the caller can attach to Completed and hear of the failure on a
// later frame. An unload holds its target as a Ref, so StepUnload can tell if the scene is gone by
// then.
std::shared_ptr<SceneOperation> SceneManager::Queue(SceneOperation::Kind kind, std::string name,
                                                    Builder builder, int buildIndex, Scene* target,
                                                    bool known) {
    auto operation = std::make_shared<SceneOperation>(kind, std::move(name));
    if (target != nullptr) {
        operation->_scene = Ref<Scene>(target);
    }
    Pending pending;
    pending.operation = operation;
    pending.requestFrame = _loop.GetClock().FrameCount();
    pending.builder = std::move(builder);
    pending.buildIndex = buildIndex;
    pending.known = known;
    _pending.push_back(std::move(pending));
    return operation;
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    for (const Registration& registration : _registered) {
        if (registration.buildIndex == buildIndex) {
            return Queue(SceneOperation::Kind::Load, registration.name, registration.builder, buildIndex,
                         nullptr, true);
        }
    }
    Log::Error("SceneManager", "LoadSceneAsync", fmt::format("no scene with build index {}", buildIndex));
    return Queue(SceneOperation::Kind::Load, fmt::format("#{}", buildIndex), {}, buildIndex, nullptr, false);
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    for (const Registration& registration : _registered) {
        if (registration.name == name) {
            return Queue(SceneOperation::Kind::Load, registration.name, registration.builder,
                         registration.buildIndex, nullptr, true);
        }
    }
    Log::Error("SceneManager", "LoadSceneAsync", fmt::format("no scene named '{}'", name));
    return Queue(SceneOperation::Kind::Load, std::string(name), {}, -1, nullptr, false);
}

// Needs no registration, so the index is -1 and GetSceneByBuildIndex doesn't find the scene. An
// empty builder gives an empty scene.
std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(std::string name, Builder builder) {
    return Queue(SceneOperation::Kind::Load, std::move(name), std::move(builder), -1, nullptr, true);
}

// The name is copied into the operation, so it can still be logged once the scene is gone. Whether
// the scene is loaded is checked only in StepUnload: of two requests for one scene, the second
// fails there.
std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    return Queue(SceneOperation::Kind::Unload, scene.Name(), {}, scene.BuildIndex(), &scene, true);
}

Scene& SceneManager::CreateScene(std::string name) {
    detail::SceneRuntime::Scope scope(*_runtime);
    std::unique_ptr<Scene> created(new Scene(*this, *_runtime, std::move(name), -1, Scene::State::Loaded));
    Scene& scene = *created;
    AddLoaded(std::move(created));
    SceneActivating.Invoke(scene);
    SceneLoaded.Invoke(scene);
    return scene;
}

// A scene becomes active here only if none is, as with the first one loaded or the first after the
// list ran empty.
void SceneManager::AddLoaded(std::unique_ptr<Scene> scene) {
    if (_activeScene == nullptr) {
        _activeScene = scene.get();
    }
    _scenes.push_back(std::move(scene));
}

bool SceneManager::SetActiveScene(Scene& scene) {
    auto found =
        std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    if (found == _scenes.end()) {
        Log::Warning("SceneManager", "SetActiveScene", "'" + scene.Name() + "' is not a loaded scene");
        return false;
    }
    _activeScene = &scene;
    return true;
}

// Names may repeat, since the same scene can be loaded twice; the one loaded first is returned.
Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& scene : _scenes) {
        if (scene->Name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    // Scenes without a build index carry -1, so a search for -1 must not match them.
    if (buildIndex < 0) {
        return nullptr;
    }
    for (const auto& scene : _scenes) {
        if (scene->BuildIndex() == buildIndex) {
            return scene.get();
        }
    }
    return nullptr;
}

Scene* SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= SceneCount()) {
        return nullptr;
    }
    return _scenes[static_cast<std::size_t>(index)].get();
}

bool SceneManager::MoveToScene(GameObject& root, Scene& scene) {
    if (root.Parent() != nullptr) {
        Log::Warning("SceneManager", "MoveToScene", root.Path() + ": only root objects move between scenes");
        return false;
    }
    if (root.IsDestroyed() || root._destroying || !scene.IsLoaded()) {
        Log::Warning("SceneManager", "MoveToScene",
                     root.Path() + ": the object is destroyed or scene '" + scene.Name() + "' is not loaded");
        return false;
    }
    if (&root.GetScene() == &scene) {
        return true;
    }
    detail::SceneRuntime::Scope scope(*_runtime);
    // Compared with the value after the move, so the tree is woken or put to sleep only on a
    // change. A root taken out of a scene still being built can go live here, while a move that
    // leaves it live runs neither.
    const bool wasLive = root.IsLive();
    std::unique_ptr<GameObject> owned = root.DetachFromOwner();
    scene._roots.push_back(std::move(owned));
    root.SetSceneRecursive(scene);
    const bool isLive = root.IsLive();
    if (!wasLive && isLive) {
        root.WakeTree();
    } else if (wasLive && !isLive) {
        root.SleepTree();
    }
    return true;
}

bool SceneManager::MoveToPersistent(GameObject& root) {
    return MoveToScene(root, *_persistent);
}

// Sets the results before Completed runs, so handlers read final values. Progress is 1 after a
// failure too; _succeeded tells the two apart.
void SceneManager::Finish(SceneOperation& operation, bool succeeded) {
    operation._done = true;
    operation._succeeded = succeeded;
    operation._progress = 1.0f;
    operation.Completed.Invoke(operation);
}

void SceneManager::Step() {
    if (_pending.empty()) {
        return;
    }
    detail::SceneRuntime::Scope scope(*_runtime);
    const std::int64_t frame = _loop.GetClock().FrameCount();
    // Handlers may queue more operations; those wait for the next frame.
    std::deque<Pending> batch;
    batch.swap(_pending);
    std::deque<Pending> waiting;
    for (Pending& pending : batch) {
        // A request made in frame 10 is taken in frame 11 at the earliest, even if it came before
        // this step in frame 10.
        if (pending.requestFrame >= frame) {
            waiting.push_back(std::move(pending));
            continue;
        }
        std::shared_ptr<SceneOperation> operation = pending.operation;
        if (operation->GetKind() == SceneOperation::Kind::Load) {
            if (!StepLoad(pending)) {
                waiting.push_back(std::move(pending));
            }
        } else {
            StepUnload(pending);
        }
    }
    // Operations held back keep their place ahead of those that handlers queued during this step.
    for (Pending& pending : _pending) {
        waiting.push_back(std::move(pending));
    }
    _pending.swap(waiting);
}

// Returns true once the operation has ended, well or not, and false to be stepped again next
// frame. The builder runs once; built then marks a scene that waits for activation across frames.
bool SceneManager::StepLoad(Pending& pending) {
    SceneOperation& operation = *pending.operation;
    if (!pending.known) {
        Finish(operation, false);
        return true;
    }
    if (!pending.built) {
        pending.building.reset(
            new Scene(*this, *_runtime, operation.SceneName(), pending.buildIndex, Scene::State::Loading));
        std::string failure;
        try {
            if (pending.builder) {
                pending.builder(*pending.building);
            }
        } catch (const std::exception& error) {
            failure = error.what();
        } catch (...) {
            failure = "unknown exception";
        }
        if (!failure.empty()) {
            Log::Error("SceneManager", "LoadSceneAsync",
                       fmt::format("'{}': the builder failed: {}", operation.SceneName(), failure));
            pending.building->DestroyAllObjects();
            pending.building->_state = Scene::State::Unloaded;
            // Handed to the runtime instead of deleted here, because scene code is still on the
            // stack.
            _runtime->Bury(std::move(pending.building));
            Finish(operation, false);
            return true;
        }
        pending.built = true;
        // Progress rests at 0.9 while activation is held back; Finish sets it to 1.
        operation._progress = 0.9f;
    }
    if (!operation._allowSceneActivation) {
        return false;
    }
    Scene& scene = *pending.building;
    // Listed before the events, so their handlers can look the scene up or make it active.
    AddLoaded(std::move(pending.building));
    // Before Awake: the container layer binds the scene's services and injects its objects here.
    SceneActivating.Invoke(scene);
    scene.GoLive();
    operation._scene = Ref<Scene>(&scene);
    SceneLoaded.Invoke(scene);
    Finish(operation, true);
    return true;
}

void SceneManager::StepUnload(Pending& pending) {
    SceneOperation& operation = *pending.operation;
    Scene* scene = operation._scene.Get();
    auto found =
        std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& s) { return s.get() == scene; });
    if (scene == nullptr || found == _scenes.end()) {
        Log::Warning("SceneManager", "UnloadSceneAsync",
                     fmt::format("'{}' is not a loaded scene (the persistent scene never unloads)",
                                 operation.SceneName()));
        Finish(operation, false);
        return;
    }
    SceneUnloading.Invoke(*scene);
    scene->DestroyAllObjects();
    scene->_state = Scene::State::Unloaded;
    // Searched again because handlers may have added scenes, and a vector that grows invalidates
    // the old iterator.
    found = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& s) { return s.get() == scene; });
    std::unique_ptr<Scene> owned = std::move(*found);
    _scenes.erase(found);
    // Falls back to the scene that has been loaded longest: with A, B and C loaded and B active,
    // unloading B makes A active.
    if (_activeScene == scene) {
        _activeScene = _scenes.empty() ? nullptr : _scenes.front().get();
    }
    SceneUnloaded.Invoke(*scene);
    // Ends the life token only after SceneUnloaded, whose handlers still receive the scene, and
    // before Completed runs.
    scene->_life.reset();
    _runtime->Bury(std::move(owned));
    Finish(operation, true);
}

}  // namespace platform
