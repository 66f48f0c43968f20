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

#include "platform/loop/FrameLoop.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneFwd.h"

namespace platform::detail {

enum class RoutineWait { None, Frames, Seconds, Realtime, Until, EndOfFrame };

struct RoutineState {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    RoutineScheduler* scheduler = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    RoutineWait wait = RoutineWait::None;
    std::int64_t frame = 0;
    double time = 0.0;
    std::function<bool()> condition;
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

    // Called by the awaitables of Routine.h.
    static void Suspend(Routine::Handle leaf, RoutineWait wait, double amount,
                        std::function<bool()> condition = {});

    // Routines started and not yet ended or stopped.
    [[nodiscard]] std::size_t ActiveCount() const;

private:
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
