// The other coroutine kind that may await this module's awaitables and tasks:
// one with a scheduler of its own (the scene's routines). Instead of being
// woken through the task scheduler, it hands what it awaits to its scheduler,
// which polls it once a step and resumes the coroutine when it is over.
#pragma once

namespace platform::detail {

class FrameWaiter;
class TaskStateBase;

template <class P>
concept PolledPromiseType = requires(P& promise, FrameWaiter& waiter, TaskStateBase& task) {
    promise.AwaitFrameWaiter(waiter);  // call waiter.Begin, then poll waiter.Poll each step
    promise.AwaitTask(task);           // poll task.IsDone() each step
};

}  // namespace platform::detail
