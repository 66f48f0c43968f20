/*
 * Decides when one frame-based wait is over. await_ready skips suspension when the outcome is
 * already known; otherwise Suspend records the starting point through Begin and hands the waiter
 * to the scheduler, which ends the wait once Poll returns true. Cancellation and predicate errors
 * are stored as ends of the wait, and await_resume throws them inside the awaiting coroutine.
 */
#include "platform/async/detail/FrameWaiter.h"

#include "platform/async/OperationCanceledError.h"
#include "platform/async/detail/SchedulerAccess.h"
#include "platform/core/Clock.h"

namespace platform::detail {
namespace {

// Frame times are sums of float-ish deltas; without slack 30 frames of 1/60 s
// could fall just short of half a second.
constexpr double TimeSlack = 1e-6;

}  // namespace

bool FrameWaiter::await_ready() {
    if (_token.IsCancellationRequested()) {
        _canceled = true;
        return true;
    }
    switch (_kind) {
        case Kind::Delay:
            // Written so NaN counts as no delay too.
            return !(_seconds > 0.0);
        case Kind::Until:
            return CheckPredicate();
        case Kind::Yield:
        case Kind::NextFrame:
        case Kind::EndOfFrame:
            return false;
    }
    return false;
}

void FrameWaiter::Suspend(std::coroutine_handle<> handle, PromiseBase& promise) {
    TaskScheduler& scheduler = promise.SuspendOnScheduler(handle);
    // Begin must come first, since Poll measures from the _start and _frame it sets.
    Begin(handle, SchedulerAccess::GetClock(scheduler));
    SchedulerAccess::AddWaiter(scheduler, *this);
}

void FrameWaiter::Begin(std::coroutine_handle<> handle, const Clock& clock) {
    _handle = handle;
    _frame = clock.FrameCount();
    _start = _type == DelayType::Scaled ? clock.Time() : clock.UnscaledTime();
}

void FrameWaiter::await_resume() {
    if (_error) {
        std::rethrow_exception(_error);
    }
    if (_canceled) {
        throw OperationCanceledError();
    }
}

bool FrameWaiter::Poll(const Clock& clock) {
    if (_token.IsCancellationRequested()) {
        _canceled = true;
        return true;
    }
    switch (_kind) {
        case Kind::Yield:
        case Kind::EndOfFrame:
            return true;
        case Kind::NextFrame:
            // Strictly greater: a wait begun in frame 10 stays pending for polls in frame 10 and
            // ends in frame 11.
            return clock.FrameCount() > _frame;
        case Kind::Delay: {
            double now = _type == DelayType::Scaled ? clock.Time() : clock.UnscaledTime();
            // With _start = 2.0 and _seconds = 0.5, now = 2.4999995 gives 0.5000005, which is due.
            return now - _start + TimeSlack >= _seconds;
        }
        case Kind::Until:
            return CheckPredicate();
    }
    return true;
}

bool FrameWaiter::CheckPredicate() {
    try {
        return _predicate(*this);
    } catch (...) {
        // Returning true ends the wait, so await_resume can rethrow the error.
        _error = std::current_exception();
        return true;
    }
}

}  // namespace platform::detail
