// Awaitables that wait on the frame loop, shared by tasks and the scene's
// routines: the same co_await means the same wait in both. They are checked
// once per step of the awaiting coroutine's scheduler: a task's in the task
// scheduler's tick (Update phase, LoopOrder::Tasks), a routine's in the
// routine step (Update, LoopOrder::Routines). WaitEndOfFrame is checked in the
// EndOfFrame phase instead (LoopOrder::EndOfFrame, after the draw).
//
// A token canceled while waiting ends the wait with OperationCanceledError at
// the next check after the cancel, never inside Cancel; a token already
// canceled when the wait begins throws at once. The time of a delay counts
// from the co_await. A task needs the current task scheduler.
#pragma once

#include <type_traits>
#include <utility>

#include "platform/async/CancellationToken.h"
#include "platform/async/DelayType.h"
#include "platform/async/detail/FrameWaiter.h"

namespace platform {

// Waits seconds on the chosen clock. 0, negative or NaN seconds end at once,
// without waiting for a frame.
[[nodiscard]] inline detail::FrameWaiter Delay(double seconds, DelayType type = DelayType::Scaled,
                                               CancellationToken token = {}) {
    return detail::FrameWaiter(detail::FrameWaiter::Kind::Delay, std::move(token), seconds, type);
}

// Resumes in the next frame's step, even when awaited before this frame's step.
// Loop over it to wait several frames.
[[nodiscard]] inline detail::FrameWaiter NextFrame(CancellationToken token = {}) {
    return detail::FrameWaiter(detail::FrameWaiter::Kind::NextFrame, std::move(token));
}

// Resumes in the scheduler's next step: this frame's when awaited before it
// (a task from FixedUpdate or input), otherwise the next frame's.
[[nodiscard]] inline detail::FrameWaiter Yield(CancellationToken token = {}) {
    return detail::FrameWaiter(detail::FrameWaiter::Kind::Yield, std::move(token));
}

// Resumes at the end of this frame, after the draw; at the next frame's end
// when awaited between frames or after this frame's end-of-frame step.
[[nodiscard]] inline detail::FrameWaiter WaitEndOfFrame(CancellationToken token = {}) {
    return detail::FrameWaiter(detail::FrameWaiter::Kind::EndOfFrame, std::move(token));
}

// Resumes once predicate() is true: checked at the co_await (true then means
// no wait at all) and then at each step. A predicate that throws ends the wait
// with its exception.
template <class Predicate>
[[nodiscard]] detail::UntilWaiter<std::decay_t<Predicate>> WaitUntil(Predicate&& predicate,
                                                                     CancellationToken token = {}) {
    return detail::UntilWaiter<std::decay_t<Predicate>>(std::forward<Predicate>(predicate), std::move(token));
}

}  // namespace platform
