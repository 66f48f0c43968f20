// Internal: the machinery shared by a SceneManager's scenes — the lists of
// live components per frame phase, Start scheduling, deferred destruction,
// the routine scheduler, and the graveyard that holds destroyed objects'
// memory until no scene code is on the stack. Not part of the module's surface.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/loop/FrameLoop.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneFwd.h"

namespace platform::detail {

class SceneRuntime {
public:
    explicit SceneRuntime(FrameLoop& loop);
    ~SceneRuntime();
    SceneRuntime(const SceneRuntime&) = delete;
    SceneRuntime& operator=(const SceneRuntime&) = delete;

    // Held while scene code runs; buried memory is freed when the outermost one ends.
    class Scope {
    public:
        explicit Scope(SceneRuntime& runtime) : _runtime(runtime) { ++_runtime._depth; }
        ~Scope() {
            if (--_runtime._depth == 0) {
                _runtime.FreeGraveyard();
            }
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        SceneRuntime& _runtime;
    };

    [[nodiscard]] FrameLoop& Loop() const { return _loop; }
    [[nodiscard]] const Clock& GetClock() const { return _loop.GetClock(); }
    [[nodiscard]] RoutineScheduler& Routines() const { return *_routines; }

    void Bury(std::unique_ptr<GameObject> object);
    void Bury(std::unique_ptr<Component> component);
    void Bury(std::unique_ptr<Scene> scene);

    // The component became active and enabled / stopped being so.
    void Enlist(Component& component);
    void Dismiss(Component& component);

    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);

    // Calls a hook, logging what it throws with the component's object path.
    void CallHook(Component& component, void (Component::*hook)(), const char* name);

    // Live components whose Start has run, and those waiting for it (for tests and benchmarks).
    [[nodiscard]] std::size_t RunningCount() const;
    [[nodiscard]] std::size_t PendingStartCount() const;

private:
    struct Doomed {
        Ref<GameObject> object;
        Ref<Component> component;
    };

    void RunPhase(void (Component::*hook)(), const char* name, bool startFirst);
    static void LogHookFailure(Component& component, const char* name, std::string_view what);
    void FlushStarts();
    void FlushDestroyQueue();
    void FinishComponent(Component& component);
    void Compact();
    void FreeGraveyard();

    FrameLoop& _loop;
    std::unique_ptr<RoutineScheduler> _routines;
    std::vector<Component*> _running;
    std::vector<Component*> _pendingStart;
    std::vector<Doomed> _destroyQueue;
    std::vector<std::unique_ptr<GameObject>> _buriedObjects;
    std::vector<std::unique_ptr<Component>> _buriedComponents;
    std::vector<std::unique_ptr<Scene>> _buriedScenes;
    std::vector<LoopCallbackId> _callbacks;
    int _depth = 0;
    bool _dirty = false;
};

}  // namespace platform::detail
