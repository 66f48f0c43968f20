// Component: the base of behaviours attached to a GameObject.
//
// A component is created only by GameObject::AddComponent (its own
// constructor may already use GetGameObject) and belongs to its object; it
// lives until it or its object is destroyed. Hooks run in engine order:
//   Awake      once, when the object is first active in a loaded scene
//              (even while the component is disabled)
//   OnEnable   each time it becomes active and enabled
//   Start      once, before its first Update, in the first frame after the one
//              in which it was enabled
//   FixedUpdate / Update / LateUpdate   from the frame loop's phases while
//              active and enabled, in the order the components were enabled
//   OnDisable  each time it stops being active and enabled (also before OnDestroy)
//   OnDestroy  when destroyed, only if Awake ran
// A hook that throws is logged and the frame goes on. Destroyed is raised
// after OnDestroy, when IsDestroyed() is already true. Main thread only.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneFwd.h"

namespace platform {

namespace detail {
// Dense ids for the concrete component types, handed out on first use.
std::uint32_t NewComponentTypeId();
template <class T>
inline const std::uint32_t ComponentTypeId = NewComponentTypeId();
// Marks a type's cast table entry not filled yet, and "not a T".
inline constexpr std::int32_t CastUnknown = INT32_MIN;
inline constexpr std::int32_t CastNone = INT32_MIN + 1;
}  // namespace detail

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    [[nodiscard]] GameObject& GetGameObject() const { return *_gameObject; }
    [[nodiscard]] Transform& GetTransform() const;
    [[nodiscard]] Scene& GetScene() const;

    // The component's own switch; hooks also need the object active in hierarchy.
    [[nodiscard]] bool IsEnabled() const { return _enabled; }
    // Runs OnEnable / OnDisable when that changes whether it is active and enabled.
    void SetEnabled(bool enabled);
    // True between OnEnable and OnDisable.
    [[nodiscard]] bool IsActiveAndEnabled() const { return _live; }
    [[nodiscard]] bool IsDestroyed() const { return _destroyed; }

    // This component as a T (a base, an interface or its own type), or null. The
    // answer is worked out once per concrete type and then looked up.
    template <class T>
    [[nodiscard]] T* As();

    // Shorthands for the same calls on the object.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Runs the routine's first step now; refused (logged, empty handle) when the
    // component is not enabled on an active object. onCompleted runs when the
    // routine ends normally, never when it is stopped or throws.
    RoutineHandle StartRoutine(Routine routine, std::function<void()> onCompleted = {});
    // Stops one of this component's routines; empty, stale or foreign handles do nothing.
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    Event<> Destroyed;

    // The token Ref<T> watches; expires when the component is destroyed.
    [[nodiscard]] std::weak_ptr<const void> LifeToken() const { return _life; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Transform;
    friend class detail::SceneRuntime;
    friend class detail::RoutineScheduler;

    // Called when the object may have become live / stopped being live.
    void Wake();
    void Sleep();
    bool CanRun() const;

    template <class T>
    static std::int32_t ResolveCast(Component& component, std::vector<std::int32_t>& offsets);

    GameObject* _gameObject;
    std::uint32_t _typeId = 0;
    std::shared_ptr<const char> _life;
    std::vector<detail::RoutineState*> _routines;
    std::int64_t _enabledFrame = 0;
    std::int32_t _runSlot = -1;
    std::int32_t _startSlot = -1;
    bool _enabled = true;
    bool _awoken = false;
    bool _live = false;
    bool _started = false;
    bool _destroying = false;
    bool _destroyed = false;
    bool _destroyQueued = false;
    bool _isTransform = false;
};

template <class T>
std::int32_t Component::ResolveCast(Component& component, std::vector<std::int32_t>& offsets) {
    if (offsets.size() <= component._typeId) {
        offsets.resize(component._typeId + 1, detail::CastUnknown);
    }
    // The offset of a base within a concrete type is the same for every object of it.
    T* typed = dynamic_cast<T*>(&component);
    const std::int32_t offset =
        typed == nullptr
            ? detail::CastNone
            : static_cast<std::int32_t>(reinterpret_cast<char*>(typed) - reinterpret_cast<char*>(&component));
    offsets[component._typeId] = offset;
    return offset;
}

template <class T>
T* Component::As() {
    using Plain = std::remove_cv_t<T>;
    if constexpr (std::is_final_v<Plain> && std::is_base_of_v<Component, Plain>) {
        return _typeId == detail::ComponentTypeId<Plain> ? static_cast<T*>(this) : nullptr;
    } else {
        static std::vector<std::int32_t> offsets;
        std::int32_t offset = _typeId < offsets.size() ? offsets[_typeId] : detail::CastUnknown;
        if (offset == detail::CastUnknown) {
            offset = ResolveCast<Plain>(*this, offsets);
        }
        return offset == detail::CastNone ? nullptr
                                          : reinterpret_cast<T*>(reinterpret_cast<char*>(this) + offset);
    }
}

}  // namespace platform

// The shorthand templates need the complete GameObject.
#include "platform/scene/GameObject.h"
