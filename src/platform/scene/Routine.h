// Routines: frame-stepped coroutines that run on a component.
//
// A routine is a C++20 coroutine returning Routine, started with
// Component::StartRoutine, which runs its first step at once, inside the call.
// It waits with the awaitables tasks use (platform/async/FrameAwaitables.h),
// which mean the same here; later steps resume after the frame's Update
// (LoopOrder::Routines), in the order the routines were started, or at
// EndOfFrame (LoopOrder::EndOfFrame) for WaitEndOfFrame:
//   co_await NextFrame()           the next frame; loop over it for n frames
//   co_await Delay(s)              once s seconds of scaled time have passed (s <= 0: no wait)
//   co_await Delay(s, DelayType::Unscaled)   the same on unscaled time
//   co_await WaitUntil(pred)       once pred() is true: checked at once, then once a step
//   co_await WaitEndOfFrame()      at this frame's end (the next frame's when awaited
//                                  between frames or after the end-of-frame step)
//   co_await task                  once the Task has ended (no wait if it has): gives its
//                                  value, rethrows its failure, throws OperationCanceledError
//                                  when it was canceled; a stopped routine leaves it running
//   co_await Nested()              runs the nested routine at once and goes on when it ends;
//                                  its exception comes out of the co_await
// Each awaitable takes a cancellation token, as it does in a task.
//
// A routine stops when its component is disabled or destroyed (which includes
// its object being destroyed and its scene unloaded), or on StopRoutine /
// StopAllRoutines. A stopped routine never resumes again (one that stops
// itself runs on to its next co_await) and its completion callback never runs.
// A routine that throws ends without its completion callback: logged, except
// for OperationCanceledError, which ends it quietly, as cancellation does a task.
// Captured references must outlive the routine; `this` of the owner is safe.
// Main thread only.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>

#include "platform/async/FrameAwaitables.h"
#include "platform/async/Task.h"
#include "platform/scene/SceneFwd.h"

namespace platform {

// Names one started routine; empty (default) or stale handles are ignored by StopRoutine.
struct RoutineHandle {
    std::uint64_t id = 0;
    [[nodiscard]] bool IsEmpty() const { return id == 0; }
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineState* state = nullptr;
        Handle parent;
        std::exception_ptr error;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        // Called by the async awaitables: the routine's scheduler polls them each step.
        void AwaitFrameWaiter(detail::FrameWaiter& waiter);
        void AwaitTask(const detail::TaskStateBase& task);
    };

    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // True for a default-constructed or moved-from routine.
    [[nodiscard]] bool IsEmpty() const { return !_handle; }
    NestedAwaiter operator co_await() const noexcept { return NestedAwaiter{_handle}; }

    // Hands the coroutine frame to the scheduler, which destroys it.
    Handle Release() noexcept;

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

}  // namespace platform
