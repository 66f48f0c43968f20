// The scene module: scenes of objects with components, a 2D transform tree,
// routines, JSON templates and the component registry that builds them.
//
// Who owns what: the SceneManager owns its scenes, a scene its root objects,
// an object its children and components. Handles stay valid until their
// target is destroyed (a Ref<T> tells); memory is only reclaimed once no
// scene code is on the stack. Nothing here is thread-safe: main thread only.
// The contracts of the parts are in their headers: GameObject.h, Component.h,
// Transform.h, Routine.h, SceneManager.h, Template.h, Templates.h,
// ComponentRegistry.h.
//
// Scene itself: one loaded (or loading) scene, a list of root objects. Objects
// created while the scene is being built stay dormant until it goes live.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneFwd.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneOperation.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"

namespace platform {

class Scene {
public:
    enum class State { Loading, Loaded, Unloaded };

    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    // -1 for created, ad-hoc and persistent scenes.
    [[nodiscard]] int BuildIndex() const { return _buildIndex; }
    [[nodiscard]] State GetState() const { return _state; }
    [[nodiscard]] bool IsLoaded() const { return _state == State::Loaded; }
    [[nodiscard]] SceneManager& Manager() const { return _manager; }

    // A new object at the root (or under parent, joining the parent's scene).
    // Active unless told otherwise: create it inactive to set up components
    // before their Awake. In an unloaded scene it is logged and stays dormant.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr, bool active = true);

    [[nodiscard]] int RootCount() const { return static_cast<int>(_roots.size()); }
    // Null when index is out of range.
    [[nodiscard]] GameObject* GetRoot(int index) const;
    [[nodiscard]] std::vector<GameObject*> GetRootGameObjects() const;
    // The object at a path whose first name is a root's ("root/child"); null if missing.
    [[nodiscard]] GameObject* Find(std::string_view path) const;

    [[nodiscard]] std::weak_ptr<const void> LifeToken() const { return _life; }
    [[nodiscard]] detail::SceneRuntime& Runtime() const { return _runtime; }

private:
    friend class GameObject;
    friend class SceneManager;
    friend class detail::SceneRuntime;

    Scene(SceneManager& manager, detail::SceneRuntime& runtime, std::string name, int buildIndex,
          State state);
    void GoLive();
    void DestroyAllObjects();

    SceneManager& _manager;
    detail::SceneRuntime& _runtime;
    std::string _name;
    int _buildIndex;
    State _state;
    std::vector<std::unique_ptr<GameObject>> _roots;
    std::shared_ptr<const char> _life = std::make_shared<const char>(0);
};

}  // namespace platform
