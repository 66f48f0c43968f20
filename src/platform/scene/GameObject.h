// GameObject: a named node of a scene's object tree, holding components.
//
// Objects are created by Scene::CreateObject (or by instantiating a template)
// and owned by their scene; children are owned by their parent. An object and
// its references stay valid until it is destroyed; memory is reclaimed once
// the scene code on the stack has returned, so a component may go on touching
// its own fields after destroying itself. Keep a Ref<GameObject> across frames.
//
// An object is live (its components' hooks run) while it is active in
// hierarchy and its scene is loaded. Every object has a Transform, which is
// its first component and cannot be removed or disabled. Components can be
// added to inactive objects: Awake/OnEnable wait until the object goes live,
// so a caller may set them up (inject) in between.
//
// Destroy(...) takes effect at the end of the frame's Late phase (called
// between frames: the next frame's); DestroyImmediate at once. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneFwd.h"

namespace platform {

class GameObject {
public:
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    [[nodiscard]] bool ActiveSelf() const { return _activeSelf; }
    // True when this object and all its ancestors are active.
    [[nodiscard]] bool ActiveInHierarchy() const;
    // Runs Awake/OnEnable or OnDisable on the subtree's components when that changes liveness.
    void SetActive(bool active);

    [[nodiscard]] Transform& GetTransform() const { return *_transform; }
    [[nodiscard]] Scene& GetScene() const { return *_scene; }

    [[nodiscard]] GameObject* Parent() const { return _parent; }
    // Null makes it a root of its scene; a parent in another scene moves the subtree
    // there. Refused (logged) for its own descendants and for destroyed objects.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    [[nodiscard]] int ChildCount() const { return static_cast<int>(_children.size()); }
    // Moves this object to index among its parent's children (held to the range); a root stays.
    void SetSiblingIndex(int index);
    // Null when index is out of range.
    [[nodiscard]] GameObject* GetChild(int index) const;
    // The descendant at a path of names "a/b/c" (inactive ones included, first match
    // in child order); null for an empty or missing path.
    [[nodiscard]] GameObject* Find(std::string_view path) const;

    // Constructs T(args...) on this object; Awake/OnEnable run now if the object is live.
    template <class T, class... A>
    T& AddComponent(A&&... args);
    // The first component of type T (or derived), or null.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Depth-first from this object; objects not active in hierarchy are skipped
    // unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // The first T on this object or the nearest ancestor that has one, active or not; null when
    // none has.
    template <class T>
    T* GetComponentInParent() const;
    [[nodiscard]] int ComponentCount() const { return static_cast<int>(_components.size()); }
    [[nodiscard]] Component* GetComponentAt(int index) const;
    // Moves on whenever a component is attached or removed, for caches of an object's components.
    [[nodiscard]] std::uint32_t ComponentsVersion() const { return _componentsVersion; }

    [[nodiscard]] bool IsDestroyed() const { return _destroyed; }
    // Raised after its components' OnDestroy, when IsDestroyed() is already true.
    Event<> Destroyed;

    [[nodiscard]] std::weak_ptr<const void> LifeToken() const { return _life; }
    // "root/parent/name", for messages.
    [[nodiscard]] std::string Path() const;

private:
    friend class Component;
    friend class Scene;
    friend class SceneManager;
    friend class detail::SceneRuntime;
    friend void CallAtEndOfFrame(GameObject& target, std::function<void()> callback);

    GameObject(Scene& scene, std::string name, bool active);

    Component& Attach(std::unique_ptr<Component> component);
    bool IsLive() const;
    void WakeTree();
    void SleepTree();
    void SetSceneRecursive(Scene& scene);
    void NotifyParentChanged(bool moved);
    std::unique_ptr<GameObject> DetachFromOwner();
    template <class T>
    T* FindFirst(bool includeInactive) const;
    template <class T>
    void Collect(std::vector<T*>& out, bool includeInactive) const;

    static constexpr std::uint64_t TypeBit(std::uint32_t typeId) { return std::uint64_t{1} << (typeId % 64); }

    std::string _name;
    Scene* _scene;
    // A bit per concrete type ever attached (ids folded onto 64 bits): a quick "none here".
    std::uint64_t _typeBits = 0;
    std::uint32_t _componentsVersion = 0;
    GameObject* _parent = nullptr;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::shared_ptr<const char> _life;
    bool _activeSelf = true;
    bool _destroying = false;
    bool _destroyed = false;
    bool _destroyQueued = false;
};

// Deferred destruction (end of this frame's Late phase); repeated calls do nothing.
void Destroy(GameObject& object);
void Destroy(Component& component);
// Immediate: OnDisable/OnDestroy and Destroyed run inside the call. A Transform
// cannot be destroyed on its own (logged).
void DestroyImmediate(GameObject& object);
void DestroyImmediate(Component& component);
// Runs callback at the end of this frame (the next frame's between frames),
// unless target is destroyed or queued for destruction by then.
void CallAtEndOfFrame(GameObject& target, std::function<void()> callback);

namespace detail {
// Set while a component is being constructed so its base can find its object.
GameObject*& ConstructingObject();
}  // namespace detail

template <class T, class... A>
T& GameObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    GameObject* previous = detail::ConstructingObject();
    detail::ConstructingObject() = this;
    std::unique_ptr<T> component;
    try {
        component = std::make_unique<T>(std::forward<A>(args)...);
    } catch (...) {
        detail::ConstructingObject() = previous;
        throw;
    }
    detail::ConstructingObject() = previous;
    component->_typeId = detail::ComponentTypeId<T>;
    T& result = *component;
    Attach(std::move(component));
    return result;
}

template <class T>
T* GameObject::GetComponent() const {
    using Plain = std::remove_cv_t<T>;
    if constexpr (std::is_final_v<Plain> && std::is_base_of_v<Component, Plain>) {
        // Most objects hold none of a given type: answered without touching a component.
        if ((_typeBits & TypeBit(detail::ComponentTypeId<Plain>)) == 0) {
            return nullptr;
        }
    }
    for (const auto& component : _components) {
        if (T* typed = component->template As<T>(); typed != nullptr && !component->_destroyed) {
            return typed;
        }
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* node = this; node != nullptr; node = node->Parent()) {
        if (T* found = node->GetComponent<T>(); found != nullptr) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : _components) {
        if (T* typed = component->template As<T>(); typed != nullptr && !component->_destroyed) {
            found.push_back(typed);
        }
    }
    return found;
}

template <class T>
T* GameObject::FindFirst(bool includeInactive) const {
    if (T* own = GetComponent<T>(); own != nullptr) {
        return own;
    }
    for (const auto& child : _children) {
        if (includeInactive || child->_activeSelf) {
            if (T* found = child->FindFirst<T>(includeInactive); found != nullptr) {
                return found;
            }
        }
    }
    return nullptr;
}

template <class T>
void GameObject::Collect(std::vector<T*>& out, bool includeInactive) const {
    for (const auto& component : _components) {
        if (T* typed = component->template As<T>(); typed != nullptr && !component->_destroyed) {
            out.push_back(typed);
        }
    }
    for (const auto& child : _children) {
        if (includeInactive || child->_activeSelf) {
            child->Collect(out, includeInactive);
        }
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) {
        return nullptr;
    }
    return FindFirst<T>(includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (includeInactive || ActiveInHierarchy()) {
        Collect(found, includeInactive);
    }
    return found;
}

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}

}  // namespace platform
