// Routines: frame-stepped coroutines that run on a component.
//
// A routine is a C++20 coroutine returning Routine, started with
// Component::StartRoutine, which runs its first step at once, inside the call.
// Later steps resume after the frame's Update (LoopOrder::Routines), in the
// order the routines were started, or at EndOfFrame for WaitEndOfFrame:
//   co_await WaitFrames(n)     n frames later; n <= 0 does not wait
//   co_await WaitSeconds(s)    once s seconds of scaled time have passed
//   co_await WaitRealtime(s)   once s seconds of real time have passed
//   co_await WaitUntil(pred)   once pred() is true: checked at once, then once a frame
//   co_await WaitEndOfFrame()  at this frame's end (the next frame's when awaited
//                              between frames or after the end-of-frame step)
//   co_await Nested()          runs the nested routine at once and goes on when it ends;
//                              its exception comes out of the co_await
// Second waits never resume in the frame they were awaited, even for s <= 0.
//
// A routine stops when its component is disabled or destroyed (which includes
// its object being destroyed and its scene unloaded), or on StopRoutine /
// StopAllRoutines. A stopped routine never resumes again (one that stops
// itself runs on to its next co_await) and its completion callback never runs.
// A routine that throws is logged and ends without its completion callback.
// Captured references must outlive the routine; `this` of the owner is safe.
// Main thread only.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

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

class WaitFrames {
public:
    explicit WaitFrames(int frames) : _frames(frames) {}
    bool await_ready() const noexcept { return _frames <= 0; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}

private:
    int _frames;
};

class WaitSeconds {
public:
    explicit WaitSeconds(double seconds) : _seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}

private:
    double _seconds;
};

class WaitRealtime {
public:
    explicit WaitRealtime(double seconds) : _seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}

private:
    double _seconds;
};

// An empty condition counts as true.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool await_ready() const { return !_condition || _condition(); }
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}

private:
    std::function<bool()> _condition;
};

class WaitEndOfFrame {
public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

}  // namespace platform
