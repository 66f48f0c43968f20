// Internal: runs the routines of one SceneManager's components. Routine
// frames are owned here, never by the component, so a routine that destroys
// its own component is torn down only after it has suspended.
// Not part of the module's surface.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/async/detail/FrameWaiter.h"
#include "platform/async/detail/TaskState.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneFwd.h"

namespace platform::detail {

// What a suspended routine waits on: a frame awaitable polled in Update, one
// polled at the end of the frame, or a task's end.
enum class RoutineWait { None, Frame, EndOfFrame, Task };

struct RoutineState {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    RoutineScheduler* scheduler = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    RoutineWait wait = RoutineWait::None;
    // Both live in the suspended coroutine frame (the awaiter keeps the task's state).
    FrameWaiter* waiter = nullptr;
    const TaskStateBase* task = nullptr;
    std::function<void()> onCompleted;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

class RoutineScheduler {
public:
    RoutineScheduler(FrameLoop& loop, SceneRuntime& runtime);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine, std::function<void()> onCompleted);
    // Its completion never runs; a running routine is torn down once it suspends.
    void Stop(RoutineState& state);

    // Called through Routine's promise by the async awaitables.
    static void Suspend(Routine::Handle leaf, FrameWaiter& waiter);
    static void Suspend(Routine::Handle leaf, const TaskStateBase& task);

    // Routines started and not yet ended or stopped.
    [[nodiscard]] std::size_t ActiveCount() const;

private:
    static RoutineState& SuspendedState(Routine::Handle leaf, RoutineWait wait);
    void Resume(RoutineState& state);
    void StepUpdate();
    void StepEndOfFrame();
    void Discard(RoutineState& state);
    void Compact();

    FrameLoop& _loop;
    SceneRuntime& _runtime;
    std::vector<std::unique_ptr<RoutineState>> _routines;
    std::vector<RoutineState*> _endOfFrame;
    std::vector<RoutineState*> _endOfFrameDue;
    std::uint64_t _nextId = 0;
    LoopCallbackId _updateId = 0;
    LoopCallbackId _endOfFrameId = 0;
};

}  // namespace platform::detail
