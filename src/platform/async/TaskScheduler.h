// The task scheduler: resumes suspended tasks on one frame loop.
//
// Each frame it ticks once, in the Update phase at LoopOrder::Tasks: it first
// hands over finished worker functions, then checks every frame awaitable
// (Delay, NextFrame, WaitUntil, Yield) that was waiting when the tick began,
// then resumes every coroutine that became ready, including those made ready
// while it does so, so a chain of awaits that all finish ends in one tick.
// Tasks waiting in WaitEndOfFrame resume in a second step, in the EndOfFrame
// phase at LoopOrder::EndOfFrame, with whatever they make ready there; other
// continuations made ready since the tick still wait for the next tick.
//
// The app's runner and tests/support's frame stepper build one per frame loop
// and Install it as the current scheduler of the main thread; awaitables and
// RunOnWorker find it through Current(). Suspending a task with no current
// scheduler is a programmer mistake and aborts. Destroying the scheduler waits
// for running worker functions, then destroys every task frame still
// suspended on it (their locals are destroyed, their tasks count as canceled,
// nothing is resumed). Main thread only.
#pragma once

#include <coroutine>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/loop/FrameLoop.h"

namespace platform {

namespace detail {
class FrameWaiter;
class PromiseBase;
class WorkerJobBase;
class WorkerPool;
struct SchedulerAccess;
}  // namespace detail

class TaskScheduler {
public:
    explicit TaskScheduler(FrameLoop& loop);
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;
    ~TaskScheduler();

    // Makes this the calling thread's current scheduler until Uninstall or
    // destruction, which give the role back to the one installed before.
    void Install();
    void Uninstall();
    // The calling thread's current scheduler, or null.
    [[nodiscard]] static TaskScheduler* Current();

    [[nodiscard]] FrameLoop& Loop() { return _loop; }
    // Tasks that have suspended on this scheduler and not ended yet.
    [[nodiscard]] std::size_t PendingTaskCount() const { return _pendingCount; }
    // RunOnWorker functions whose outcome has not been handed to their task yet.
    [[nodiscard]] std::size_t WorkerJobCount() const { return _workerJobCount; }
    // In lockstep each tick first waits for the worker functions submitted before it, so every
    // outcome reaches its task in the first tick after the submission whatever the wall clock:
    // runs on a fixed frame time repeat frame for frame. Off by default (workers overlap frames).
    void SetLockstep(bool lockstep) { _lockstep = lockstep; }

private:
    friend struct detail::SchedulerAccess;
    friend class detail::PromiseBase;

    void Tick();
    void StepEndOfFrame();
    void Schedule(std::coroutine_handle<> handle);
    void AddWaiter(detail::FrameWaiter& waiter);
    void SubmitWorker(std::unique_ptr<detail::WorkerJobBase> job);
    void LinkFrame(detail::PromiseBase& frame);
    void UnlinkFrame(detail::PromiseBase& frame);
    void ScanWaiters();
    void ResumeReady();

    FrameLoop& _loop;
    LoopCallbackId _tickId = 0;
    LoopCallbackId _endOfFrameId = 0;
    std::vector<std::coroutine_handle<>> _ready;
    std::vector<std::coroutine_handle<>> _resuming;
    std::vector<detail::FrameWaiter*> _waiters;
    std::vector<detail::FrameWaiter*> _incoming;
    std::vector<detail::FrameWaiter*> _endOfFrame;
    std::vector<detail::FrameWaiter*> _endOfFrameDue;
    std::vector<std::coroutine_handle<>> _heldForTick;
    std::vector<std::unique_ptr<detail::WorkerJobBase>> _finishedJobs;
    std::unique_ptr<detail::WorkerPool> _workers;
    detail::PromiseBase* _frames = nullptr;
    std::size_t _pendingCount = 0;
    std::size_t _workerJobCount = 0;
    TaskScheduler* _previous = nullptr;
    bool _installed = false;
    bool _ticking = false;
    bool _tearingDown = false;
    bool _lockstep = false;
};

}  // namespace platform
