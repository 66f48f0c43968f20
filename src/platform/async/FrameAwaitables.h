// Awaitables that wait on the frame loop. Each is checked once per scheduler
// tick (Update phase, LoopOrder::Tasks), at the start of the tick, and the
// awaiting task resumes in that tick. A token canceled while waiting ends the
// wait with OperationCanceledError at the first tick after the cancel, never
// inside Cancel; a token already canceled when the wait begins throws at once.
// The time of a delay counts from the co_await. All need the current scheduler.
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

// Resumes in the next frame's tick, even when awaited before this frame's tick.
[[nodiscard]] inline detail::FrameWaiter NextFrame(CancellationToken token = {}) {
    return detail::FrameWaiter(detail::FrameWaiter::Kind::NextFrame, std::move(token));
}

// Resumes in the scheduler's next tick: this frame's when awaited before it
// (from FixedUpdate or input), otherwise the next frame's.
[[nodiscard]] inline detail::FrameWaiter Yield(CancellationToken token = {}) {
    return detail::FrameWaiter(detail::FrameWaiter::Kind::Yield, std::move(token));
}

// Resumes once predicate() is true: checked at the co_await (true then means
// no wait at all) and then at each tick. A predicate that throws ends the wait
// with its exception.
template <class Predicate>
[[nodiscard]] detail::UntilWaiter<std::decay_t<Predicate>> WaitUntil(Predicate&& predicate,
                                                                     CancellationToken token = {}) {
    return detail::UntilWaiter<std::decay_t<Predicate>>(std::forward<Predicate>(predicate), std::move(token));
}

}  // namespace platform
