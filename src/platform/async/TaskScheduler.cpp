/*
 * Drives coroutines from two frame loop callbacks. Tick completes finished worker jobs, moves
 * waiters whose poll succeeds into _ready, then drains that list; the end-of-frame step borrows
 * the same list after setting its contents aside. Frames are also linked into an intrusive list,
 * which lets the destructor destroy those still suspended.
 */
#include "platform/async/TaskScheduler.h"

#include <utility>

#include "platform/async/detail/AsyncAssert.h"
#include "platform/async/detail/FrameWaiter.h"
#include "platform/async/detail/SchedulerAccess.h"
#include "platform/async/detail/TaskPromise.h"
#include "platform/async/detail/WorkerPool.h"

namespace platform {
namespace {
thread_local TaskScheduler* currentScheduler = nullptr;
}  // namespace

TaskScheduler::TaskScheduler(FrameLoop& loop)
    : _loop(loop), _workers(std::make_unique<detail::WorkerPool>()) {
    _tickId = _loop.Add(
        FramePhase::Update, [this] { Tick(); }, LoopOrder::Tasks);
    _endOfFrameId = _loop.Add(
        FramePhase::EndOfFrame, [this] { StepEndOfFrame(); }, LoopOrder::EndOfFrame);
}

TaskScheduler::~TaskScheduler() {
    detail::AsyncAssert(!_ticking, "TaskScheduler: destroyed from inside its own tick");
    _loop.Remove(_tickId);
    _loop.Remove(_endOfFrameId);
    // From here Schedule, AddWaiter and SubmitWorker ignore new work, so locals destroyed below
    // cannot refill the lists.
    _tearingDown = true;
    // Workers may still be inside a job that reads their captures; let them finish.
    _workers->Shutdown();
    _workerJobCount = 0;
    // These lists hold bare handles and pointers that own nothing, so they are emptied before the
    // frames go.
    _ready.clear();
    _waiters.clear();
    _incoming.clear();
    _endOfFrame.clear();
    _endOfFrameDue.clear();
    _heldForTick.clear();
    // Destroying a frame unlinks it; its locals may start or drop other tasks.
    while (_frames != nullptr) {
        _frames->_handle.destroy();
    }
    _workers.reset();
    Uninstall();
}

void TaskScheduler::Install() {
    if (_installed) {
        return;
    }
    _previous = currentScheduler;
    currentScheduler = this;
    _installed = true;
}

void TaskScheduler::Uninstall() {
    if (!_installed) {
        return;
    }
    if (currentScheduler == this) {
        currentScheduler = _previous;
    } else {
        // Installed under another one that is still current: splice this one out.
        for (TaskScheduler* s = currentScheduler; s != nullptr; s = s->_previous) {
            // With A, B and C installed in that order, uninstalling B stops at C, whose _previous
            // is B, and points it at A.
            if (s->_previous == this) {
                s->_previous = _previous;
                break;
            }
        }
    }
    _previous = nullptr;
    _installed = false;
}

TaskScheduler* TaskScheduler::Current() {
    return currentScheduler;
}

void TaskScheduler::Tick() {
    _ticking = true;
    if (_lockstep && _workerJobCount > 0) {
        _workers->WaitUntilIdle();
    }
    // Runs before the scan and the resume, so a coroutine made ready by a finished job continues
    // in this same tick.
    _workers->TakeFinished(_finishedJobs);
    for (auto& job : _finishedJobs) {
        job->Complete();
    }
    // Subtracts the batch rather than zeroing: jobs still running, or submitted during Complete,
    // stay counted.
    _workerJobCount -= _finishedJobs.size();
    _finishedJobs.clear();
    ScanWaiters();
    ResumeReady();
    _ticking = false;
}

void TaskScheduler::StepEndOfFrame() {
    if (_endOfFrame.empty()) {
        return;
    }
    _ticking = true;
    // Swapped buffers keep their capacity: no allocation per frame.
    _endOfFrameDue.swap(_endOfFrame);
    // Handles already ready belong to the next tick. _heldForTick is empty here, so the swap
    // leaves _ready empty for this step, and the swap after ResumeReady puts them back.
    _heldForTick.swap(_ready);
    const Clock& clock = _loop.GetClock();
    for (detail::FrameWaiter* waiter : _endOfFrameDue) {
        // The result is not checked: reaching this step ends the wait either way.
        waiter->Poll(clock);
        _ready.push_back(waiter->Handle());
    }
    _endOfFrameDue.clear();
    ResumeReady();
    _ready.swap(_heldForTick);
    _ticking = false;
}

void TaskScheduler::ScanWaiters() {
    // Waiters added later in this tick stay in _incoming until the next scan, so a loop over Yield
    // advances once per tick.
    _waiters.insert(_waiters.end(), _incoming.begin(), _incoming.end());
    _incoming.clear();
    const Clock& clock = _loop.GetClock();
    std::size_t kept = 0;
    // A WaitUntil predicate may start tasks; those waiters land in _incoming, not here.
    for (std::size_t i = 0; i < _waiters.size(); ++i) {
        detail::FrameWaiter* waiter = _waiters[i];
        if (waiter->Poll(clock)) {
            _ready.push_back(waiter->Handle());
        } else {
            // Compacts in place and keeps the order: if only B of A, B, C is ready, C moves into
            // slot 1 and kept ends at 2.
            _waiters[kept++] = waiter;
        }
    }
    _waiters.resize(kept);
}

void TaskScheduler::ResumeReady() {
    while (!_ready.empty()) {
        // A resumed coroutine may push to _ready, which could invalidate a loop over it; the swap
        // leaves _ready free to grow, and the outer loop picks up what was added.
        _resuming.swap(_ready);
        for (std::coroutine_handle<> handle : _resuming) {
            handle.resume();
        }
        _resuming.clear();
    }
}

void TaskScheduler::Schedule(std::coroutine_handle<> handle) {
    if (!_tearingDown) {
        _ready.push_back(handle);
    }
}

void TaskScheduler::AddWaiter(detail::FrameWaiter& waiter) {
    if (!_tearingDown) {
        (waiter.AtEndOfFrame() ? _endOfFrame : _incoming).push_back(&waiter);
    }
}

void TaskScheduler::SubmitWorker(std::unique_ptr<detail::WorkerJobBase> job) {
    if (_tearingDown) {
        return;
    }
    ++_workerJobCount;
    _workers->Submit(std::move(job));
}

void TaskScheduler::LinkFrame(detail::PromiseBase& frame) {
    frame._scheduler = this;
    frame._prev = nullptr;
    // New frames go in at the head, so teardown destroys the latest linked first.
    frame._next = _frames;
    if (_frames != nullptr) {
        _frames->_prev = &frame;
    }
    _frames = &frame;
    ++_pendingCount;
}

void TaskScheduler::UnlinkFrame(detail::PromiseBase& frame) {
    // No previous frame means this one is the head, so _frames itself must move on; the
    // destructor's loop ends only because of that.
    if (frame._prev != nullptr) {
        frame._prev->_next = frame._next;
    } else {
        _frames = frame._next;
    }
    if (frame._next != nullptr) {
        frame._next->_prev = frame._prev;
    }
    frame._prev = nullptr;
    frame._next = nullptr;
    frame._scheduler = nullptr;
    --_pendingCount;
}

namespace detail {

void SchedulerAccess::SubmitWorker(std::unique_ptr<WorkerJobBase> job) {
    // The current scheduler is kept per thread, so one installed on the main thread is not found
    // from a worker.
    TaskScheduler* scheduler = TaskScheduler::Current();
    AsyncAssert(scheduler != nullptr, "RunOnWorker: no task scheduler is installed on this thread");
    scheduler->SubmitWorker(std::move(job));
}

}  // namespace detail
}  // namespace platform
