/*
 * Runs component hooks in the frame phases and takes destroyed components and objects through to
 * the release of their memory. Enlist puts a component in _pendingStart or _running; RunPhase,
 * called by the frame loop, compacts both lists, runs the Starts that are due, then calls the
 * phase's hook. Dismiss clears a list slot in place, so hooks can disable or destroy components
 * during the walk. QueueDestroy waits for the flush at the end of Late, while DestroyNow acts at
 * once. What they remove is buried and freed when the outermost Scope closes, so a hook can
 * destroy its own component.
 */
#include "platform/scene/SceneRuntime.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <limits>
#include <typeinfo>

#include <fmt/core.h>

#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RoutineScheduler.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace platform::detail {
namespace {

// A destroy handler that keeps queueing more destroys must not hang the frame.
constexpr int MaxDestroyRounds = 64;

// Falls back to the raw name when demangling fails. The result is copied before the free, since
// __cxa_demangle returns a malloc'd buffer that the caller owns.
std::string TypeName(const Component& component) {
    int status = 0;
    const char* mangled = typeid(component).name();
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && readable != nullptr ? readable : mangled;
    std::free(readable);
    return name;
}

}  // namespace

SceneRuntime::SceneRuntime(FrameLoop& loop) : _loop(loop) {
    _routines = std::make_unique<RoutineScheduler>(loop, *this);
    _callbacks.push_back(_loop.Add(
        FramePhase::FixedUpdate, [this] { RunPhase(&Component::FixedUpdate, "FixedUpdate", true); },
        SceneLoopOrder::Components));
    _callbacks.push_back(_loop.Add(
        FramePhase::Update, [this] { RunPhase(&Component::Update, "Update", true); },
        SceneLoopOrder::Components));
    _callbacks.push_back(_loop.Add(
        FramePhase::Late, [this] { RunPhase(&Component::LateUpdate, "LateUpdate", false); },
        SceneLoopOrder::Components));
    // Last in Late: everything destroyed this frame is gone before EndOfFrame.
    _callbacks.push_back(_loop.Add(
        FramePhase::Late, [this] { FlushDestroyQueue(); }, std::numeric_limits<int>::max()));
}

SceneRuntime::~SceneRuntime() {
    // The callbacks capture this, so they go first. The graveyard is emptied while the scheduler
    // still exists, because a buried component's destructor that reaches Routines() would
    // otherwise dereference null.
    for (LoopCallbackId id : _callbacks) {
        _loop.Remove(id);
    }
    FreeGraveyard();
    _routines.reset();
}

void SceneRuntime::Bury(std::unique_ptr<GameObject> object) {
    _buriedObjects.push_back(std::move(object));
}
void SceneRuntime::Bury(std::unique_ptr<Component> component) {
    _buriedComponents.push_back(std::move(component));
}
void SceneRuntime::Bury(std::unique_ptr<Scene> scene) {
    _buriedScenes.push_back(std::move(scene));
}

void SceneRuntime::FreeGraveyard() {
    // Destructors of user components could bury more; loop until quiet.
    while (!_buriedObjects.empty() || !_buriedComponents.empty() || !_buriedScenes.empty()) {
        // Moved to locals because a destructor may call Bury, or open a Scope whose end re-enters
        // this method; either then touches just the newly buried items, not the vectors being torn
        // down.
        auto objects = std::move(_buriedObjects);
        auto components = std::move(_buriedComponents);
        auto scenes = std::move(_buriedScenes);
        _buriedObjects.clear();
        _buriedComponents.clear();
        _buriedScenes.clear();
    }
}

// Expects a component that holds no slot. The frame is stamped on each enable, so a component
// switched off and on again before its Start begins its wait anew.
void SceneRuntime::Enlist(Component& component) {
    component._enabledFrame = GetClock().FrameCount();
    if (component._started) {
        component._runSlot = static_cast<std::int32_t>(_running.size());
        _running.push_back(&component);
    } else {
        component._startSlot = static_cast<std::int32_t>(_pendingStart.size());
        _pendingStart.push_back(&component);
    }
}

// Nulls the entries instead of erasing them, so the index of a loop further up the stack and the
// slots of other components stay right.
void SceneRuntime::Dismiss(Component& component) {
    if (component._runSlot >= 0) {
        _running[static_cast<std::size_t>(component._runSlot)] = nullptr;
        component._runSlot = -1;
        _dirty = true;
    }
    if (component._startSlot >= 0) {
        _pendingStart[static_cast<std::size_t>(component._startSlot)] = nullptr;
        component._startSlot = -1;
        _dirty = true;
    }
}

void SceneRuntime::Compact() {
    if (!_dirty) {
        return;
    }
    // Erasing shifts entries, so slots are renumbered: [A, null, C] becomes [A, C] and C's
    // _runSlot goes from 2 to 1.
    std::erase(_running, nullptr);
    std::erase(_pendingStart, nullptr);
    for (std::size_t i = 0; i < _running.size(); ++i) {
        _running[i]->_runSlot = static_cast<std::int32_t>(i);
    }
    for (std::size_t i = 0; i < _pendingStart.size(); ++i) {
        _pendingStart[i]->_startSlot = static_cast<std::int32_t>(i);
    }
    _dirty = false;
}

void SceneRuntime::FlushStarts() {
    // A component enabled in frame 7 is skipped throughout frame 7 (7 >= 7) and started in frame 8
    // (7 < 8).
    const std::int64_t frame = GetClock().FrameCount();
    const std::size_t count = _pendingStart.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = _pendingStart[i];
        // Enabled during this frame: Start waits for the next one.
        if (component == nullptr || component->_enabledFrame >= frame) {
            continue;
        }
        _pendingStart[i] = nullptr;
        component->_startSlot = -1;
        _dirty = true;
        component->_started = true;
        // Listed as running before Start is called, so a Start that disables its own component
        // gets this entry nulled and RunPhase skips it. A Start that throws is logged and not
        // tried again.
        component->_runSlot = static_cast<std::int32_t>(_running.size());
        _running.push_back(component);
        CallHook(*component, &Component::Start, "Start");
    }
}

void SceneRuntime::RunPhase(void (Component::*hook)(), const char* name, bool startFirst) {
    Scope scope(*this);
    Compact();
    if (startFirst) {
        FlushStarts();
    }
    // Taken after FlushStarts, so newly started components get this hook too, while entries
    // appended by a hook wait for the next phase.
    const std::size_t count = _running.size();
    std::size_t i = 0;
    // One try around the run, re-entered after a throw: the hot loop stays a plain call.
    while (i < count) {
        Component* current = nullptr;
        try {
            for (; i < count; ++i) {
                current = _running[i];
                if (current != nullptr) {
                    (current->*hook)();
                }
            }
        } catch (const std::exception& error) {
            LogHookFailure(*current, name, error.what());
            // Steps past the component that threw; otherwise the outer loop would call it again.
            ++i;
        } catch (...) {
            LogHookFailure(*current, name, "unknown exception");
            ++i;
        }
    }
}

void SceneRuntime::LogHookFailure(Component& component, const char* name, std::string_view what) {
    Log::Write(LogLevel::Exception,
               Log::Format(TypeName(component), name,
                           fmt::format("{}: {}", component.GetGameObject().Path(), what)));
}

// Nothing thrown by the hook reaches the caller, so FinishComponent still marks a component
// destroyed after its OnDestroy fails.
void SceneRuntime::CallHook(Component& component, void (Component::*hook)(), const char* name) {
    try {
        (component.*hook)();
    } catch (const std::exception& error) {
        LogHookFailure(component, name, error.what());
    } catch (...) {
        LogHookFailure(component, name, "unknown exception");
    }
}

void SceneRuntime::QueueDestroy(GameObject& object) {
    if (object._destroyQueued || object._destroying || object._destroyed) {
        return;
    }
    object._destroyQueued = true;
    _destroyQueue.push_back({Ref<GameObject>(object), {}});
}

void SceneRuntime::QueueDestroy(Component& component) {
    if (component._destroyQueued || component._destroying || component._destroyed) {
        return;
    }
    component._destroyQueued = true;
    _destroyQueue.push_back({{}, Ref<Component>(component)});
}

void SceneRuntime::FlushDestroyQueue() {
    Scope scope(*this);
    for (int round = 0; round < MaxDestroyRounds && !_destroyQueue.empty(); ++round) {
        std::vector<Doomed> batch;
        // Swapped out so handlers can queue more while the batch is walked; those form the next
        // round of this flush. Anything left after 64 rounds waits for the next flush.
        batch.swap(_destroyQueue);
        for (Doomed& doomed : batch) {
            if (GameObject* object = doomed.object.Get(); object != nullptr) {
                DestroyNow(*object);
            } else if (Component* component = doomed.component.Get(); component != nullptr) {
                DestroyNow(*component);
            }
        }
    }
}

void SceneRuntime::FinishComponent(Component& component) {
    if (component._destroyed) {
        return;
    }
    // Set before the hooks run, so a DestroyNow or QueueDestroy they call on this component
    // returns at once.
    component._destroying = true;
    component.Sleep();
    Dismiss(component);
    if (component._awoken) {
        CallHook(component, &Component::OnDestroy, "OnDestroy");
    }
    component._destroyed = true;
    component._life.reset();
    component.Destroyed.Invoke();
}

void SceneRuntime::DestroyNow(Component& component) {
    if (component._isTransform) {
        Log::Error("GameObject", "DestroyImmediate",
                   component.GetGameObject().Path() + ": a Transform goes only with its object");
        return;
    }
    if (component._destroying || component._destroyed) {
        return;
    }
    Scope scope(*this);
    FinishComponent(component);
    GameObject& object = component.GetGameObject();
    // While the object itself is being destroyed its list is being walked; the
    // component then goes with the object.
    if (object._destroying) {
        return;
    }
    auto& components = object._components;
    // Searched after the hooks, since they may change the list and invalidate an earlier iterator.
    // The component is buried, not deleted, as one of its methods may still be on the stack.
    auto found = std::find_if(components.begin(), components.end(),
                              [&](const auto& owned) { return owned.get() == &component; });
    if (found != components.end()) {
        Bury(std::move(*found));
        components.erase(found);
        ++object._componentsVersion;
    }
}

void SceneRuntime::DestroyNow(GameObject& object) {
    if (object._destroying || object._destroyed) {
        return;
    }
    Scope scope(*this);
    std::vector<GameObject*> subtree{&object};
    // Breadth first: a root with A and B, and C under A, gives root, A, B, C. Indexing is needed
    // because push_back can reallocate the vector being walked.
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        for (auto& child : subtree[i]->_children) {
            subtree.push_back(child.get());
        }
    }
    // The whole subtree is marked before a hook runs: destroying a member again is then ignored,
    // and a component destroyed by a hook stays in its list, so the indexes below do not shift.
    for (GameObject* member : subtree) {
        member->_destroying = true;
    }
    for (GameObject* member : subtree) {
        // By index: an OnDisable may add components.
        for (std::size_t i = 0; i < member->_components.size(); ++i) {
            member->_components[i]->Sleep();
        }
    }
    for (GameObject* member : subtree) {
        for (std::size_t i = 0; i < member->_components.size(); ++i) {
            FinishComponent(*member->_components[i]);
        }
        member->_destroyed = true;
        member->_life.reset();
        member->Destroyed.Invoke();
    }
    // Just the top object is detached; its descendants stay owned through _children and are freed
    // with it.
    Bury(object.DetachFromOwner());
}

// Dismissed entries stay as nulls until the next Compact, so size() could read too high.
std::size_t SceneRuntime::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(_running.begin(), _running.end(), [](const Component* c) { return c != nullptr; }));
}

std::size_t SceneRuntime::PendingStartCount() const {
    return static_cast<std::size_t>(std::count_if(_pendingStart.begin(), _pendingStart.end(),
                                                  [](const Component* c) { return c != nullptr; }));
}

}  // namespace platform::detail
