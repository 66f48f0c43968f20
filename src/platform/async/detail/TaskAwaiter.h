// What co_await on a Task<T> makes: it does not suspend on a finished task;
// otherwise it links itself, inside the awaiting frame, to the task's list of
// continuations and is resumed through the scheduler's ready queue. A polled
// coroutine (a routine) instead has its scheduler poll the task's end.
#pragma once

#include <coroutine>
#include <type_traits>
#include <utility>

#include "platform/async/detail/PolledPromise.h"
#include "platform/async/detail/TaskPromise.h"
#include "platform/async/detail/TaskState.h"

namespace platform::detail {

template <class T>
class TaskAwaiter {
public:
    explicit TaskAwaiter(StateRef<TaskState<T>> state) : _state(std::move(state)) {}
    TaskAwaiter(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(const TaskAwaiter&) = delete;
    ~TaskAwaiter() { _state->RemoveContinuation(_link); }

    bool await_ready() const noexcept { return _state->IsDone(); }
    template <class P>
    requires TaskPromiseType<P> || PolledPromiseType<P>
    void await_suspend(std::coroutine_handle<P> handle) {
        if constexpr (TaskPromiseType<P>) {
            _link.scheduler = &handle.promise().SuspendOnScheduler(handle);
            _link.handle = handle;
            _link.fire = &ResumeContinuation::Fire;
            _state->AddContinuation(_link);
        } else {
            handle.promise().AwaitTask(*_state.Get());
        }
    }
    T await_resume() {
        _state->ThrowIfNotSucceeded();
        if constexpr (!std::is_void_v<T>) {
            return _state->Value();
        }
    }

private:
    StateRef<TaskState<T>> _state;
    ResumeContinuation _link;
};

}  // namespace platform::detail
