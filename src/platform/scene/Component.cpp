/*
 * Moves a component between its live and idle states and ties its routines to them. SetEnabled, or
 * a change on the object, leads to Wake or Sleep, which enlist it with the scene runtime or
 * dismiss it and call the hooks through it. Hooks can re-enter these methods, so the flags are set
 * before each hook runs.
 */
#include "platform/scene/Component.h"

#include <cassert>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RoutineScheduler.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneRuntime.h"
#include "platform/scene/Transform.h"

namespace platform {

namespace detail {
std::uint32_t NewComponentTypeId() {
    static std::uint32_t next = 0;
    return next++;
}

// The constructor reads this slot, so it must hold the owning object before a component is
// constructed.
GameObject*& ConstructingObject() {
    thread_local GameObject* object = nullptr;
    return object;
}
}  // namespace detail

Component::Component() : _gameObject(detail::ConstructingObject()), _life(std::make_shared<const char>(0)) {
    assert(_gameObject != nullptr && "components are created with GameObject::AddComponent");
}

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}

Scene& Component::GetScene() const {
    return _gameObject->GetScene();
}

// On an inactive object only the switch changes; Wake then returns early, and the component starts
// when the object becomes live.
void Component::SetEnabled(bool enabled) {
    if (_isTransform || _destroying || _destroyed || enabled == _enabled) {
        return;
    }
    _enabled = enabled;
    detail::SceneRuntime::Scope scope(GetScene().Runtime());
    if (enabled) {
        Wake();
    } else {
        Sleep();
    }
}

bool Component::CanRun() const {
    return !_destroying && !_destroyed && _enabled && _gameObject->IsLive();
}

void Component::Wake() {
    if (_isTransform || _destroying || _destroyed || !_gameObject->IsLive()) {
        return;
    }
    detail::SceneRuntime& runtime = GetScene().Runtime();
    if (!_awoken) {
        _awoken = true;
        runtime.CallHook(*this, &Component::Awake, "Awake");
        // Awake may have switched the object off or destroyed this component.
        if (_destroying || _destroyed || !_gameObject->IsLive()) {
            return;
        }
    }
    // The _live test stops a double start. If Awake disables and enables the component again, the
    // inner Wake has already run OnEnable.
    if (_enabled && !_live) {
        _live = true;
        runtime.Enlist(*this);
        runtime.CallHook(*this, &Component::OnEnable, "OnEnable");
    }
}

void Component::Sleep() {
    if (!_live) {
        // A routine started in Awake can outlive an Awake that switched the object off.
        StopAllRoutines();
        return;
    }
    _live = false;
    GetScene().Runtime().Dismiss(*this);
    StopAllRoutines();
    GetScene().Runtime().CallHook(*this, &Component::OnDisable, "OnDisable");
}

RoutineHandle Component::StartRoutine(Routine routine, std::function<void()> onCompleted) {
    if (routine.IsEmpty()) {
        Log::Error("Component", "StartRoutine", _gameObject->Path() + ": the routine is empty");
        return {};
    }
    // Tests CanRun and not _live, so Awake may start routines before the component is enlisted.
    if (!CanRun()) {
        Log::Error("Component", "StartRoutine",
                   _gameObject->Path() + ": the component is disabled or its object is inactive");
        return {};
    }
    return GetScene().Runtime().Routines().Start(*this, std::move(routine), std::move(onCompleted));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (handle.IsEmpty()) {
        return;
    }
    for (detail::RoutineState* state : _routines) {
        if (state->id == handle.id) {
            state->scheduler->Stop(*state);
            return;
        }
    }
}

void Component::StopAllRoutines() {
    // The list is emptied first, so changes to _routines during a stop cannot disturb this loop.
    std::vector<detail::RoutineState*> routines;
    routines.swap(_routines);
    for (detail::RoutineState* state : routines) {
        state->scheduler->Stop(*state);
    }
}

}  // namespace platform
