/*
 * Creates objects at the root or under a parent, looks them up by index or path, wakes a built
 * scene and empties it on unload. GoLive and DestroyAllObjects both walk a copy of the root list,
 * since the handlers they run may change _roots.
 */
#include "platform/scene/Scene.h"

#include "platform/core/Log.h"
#include "platform/scene/SceneRuntime.h"

namespace platform {
namespace {

// Destroy handlers that keep creating roots must not hang an unload.
constexpr int MaxUnloadRounds = 64;

}  // namespace

Scene::Scene(SceneManager& manager, detail::SceneRuntime& runtime, std::string name, int buildIndex,
             State state)
    : _manager(manager), _runtime(runtime), _name(std::move(name)), _buildIndex(buildIndex), _state(state) {}

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name, GameObject* parent, bool active) {
    detail::SceneRuntime::Scope scope(_runtime);
    if (parent != nullptr && (parent->IsDestroyed() || parent->_destroying)) {
        Log::Error("Scene", "CreateObject", name + ": the parent is destroyed; created at the root");
        parent = nullptr;
    }
    // Tested after a destroyed parent has been dropped, so that fallback is covered too. A child
    // joins its parent's scene, so this scene's state doesn't matter for it.
    if (parent == nullptr && _state == State::Unloaded) {
        Log::Error("Scene", "CreateObject",
                   name + ": scene '" + _name + "' is unloaded; the object stays dormant");
    }
    Scene& home = parent != nullptr ? parent->GetScene() : *this;
    std::unique_ptr<GameObject> object(new GameObject(home, std::move(name), active));
    GameObject& created = *object;
    if (parent != nullptr) {
        created._parent = parent;
        parent->_children.push_back(std::move(object));
    } else {
        home._roots.push_back(std::move(object));
    }
    return created;
}

GameObject* Scene::GetRoot(int index) const {
    if (index < 0 || index >= RootCount()) {
        return nullptr;
    }
    return _roots[static_cast<std::size_t>(index)].get();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) {
        roots.push_back(root.get());
    }
    return roots;
}

GameObject* Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    if (rootName.empty()) {
        return nullptr;
    }
    for (const auto& root : _roots) {
        if (root->Name() != rootName) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return root.get();
        }
        // Root names may repeat: if this root lacks the rest of the path, a later one of the same
        // name is tried. For "root/child", slash is 4 and the rest is "child".
        if (GameObject* found = root->Find(path.substr(slash + 1)); found != nullptr) {
            return found;
        }
    }
    return nullptr;
}

void Scene::GoLive() {
    detail::SceneRuntime::Scope scope(_runtime);
    _state = State::Loaded;
    for (GameObject* root : GetRootGameObjects()) {
        // Waking an earlier root may have reparented, moved, deactivated or destroyed this one, so
        // its condition is read only now.
        if (root->_parent == nullptr && root->_scene == this && root->ActiveSelf() && !root->IsDestroyed()) {
            root->WakeTree();
        }
    }
}

void Scene::DestroyAllObjects() {
    detail::SceneRuntime::Scope scope(_runtime);
    // A destroy handler may add roots, which the next round takes: if destroying A creates B,
    // round 0 destroys A and round 1 destroys B.
    for (int round = 0; round < MaxUnloadRounds && !_roots.empty(); ++round) {
        for (GameObject* root : GetRootGameObjects()) {
            _runtime.DestroyNow(*root);
        }
    }
}

}  // namespace platform
