// Task<T> and Task<>: the result of a coroutine that runs on the frame loop.
//
// A task body starts at once and runs synchronously up to its first real
// suspension; it ends in exactly one of three ways: completed (co_return),
// faulted (an exception escaped) or canceled (OperationCanceledError escaped,
// or the scheduler went away first). Awaiting a completed task gives its value;
// awaiting a faulted one rethrows the error; awaiting a canceled one throws
// OperationCanceledError. An awaiter of a finished task does not suspend.
//
// Handles are cheap copies sharing one state; any number of coroutines may
// await the same task. A failure nobody awaits is logged at Log::Exception
// level when its last handle goes away, or at once for a forgotten task.
// Main thread only.
#pragma once

#include <type_traits>
#include <utility>

#include "platform/async/AsyncFwd.h"
#include "platform/async/detail/AsyncAssert.h"
#include "platform/async/detail/TaskAwaiter.h"
#include "platform/async/detail/TaskPromise.h"

namespace platform {

namespace detail {
struct TaskAccess;
}

template <class T>
class [[nodiscard]] Task {
    static_assert(!std::is_reference_v<T>, "Task results are values");
    static_assert(std::is_void_v<T> || std::is_copy_constructible_v<T>,
                  "every awaiter gets its own copy of the result");

public:
    using promise_type = detail::TaskPromise<T>;
    using ValueType = T;

    // An empty handle: only Valid, Forget (a no-op), assignment and destruction
    // are allowed; anything else aborts.
    Task() = default;

    [[nodiscard]] bool Valid() const { return static_cast<bool>(_state); }
    [[nodiscard]] TaskStatus Status() const { return Checked()->Status(); }
    // True only for success; failure and cancellation have their own queries.
    [[nodiscard]] bool IsCompleted() const { return Status() == TaskStatus::Completed; }
    [[nodiscard]] bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    [[nodiscard]] bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

    // Lets the task run on without this handle; leaves the handle empty. A
    // failure, now or later, is logged at once.
    void Forget() {
        if (_state) {
            _state->Forget();
            _state.Reset();
        }
    }

    detail::TaskAwaiter<T> operator co_await() const { return detail::TaskAwaiter<T>(Checked()); }

private:
    friend struct detail::TaskAccess;

    explicit Task(detail::TaskState<T>* state) : _state(state) {}

    const detail::StateRef<detail::TaskState<T>>& Checked() const {
        detail::AsyncAssert(static_cast<bool>(_state), "Task: used an empty task handle");
        return _state;
    }

    detail::StateRef<detail::TaskState<T>> _state;
};

namespace detail {

// Lets the module's own code reach a task's state.
struct TaskAccess {
    template <class T>
    static const StateRef<TaskState<T>>& State(const Task<T>& task) {
        return task.Checked();
    }
    template <class T>
    static Task<T> Wrap(TaskState<T>* state) {
        return Task<T>(state);
    }
};

template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    return TaskAccess::Wrap(Typed());
}

inline Task<void> TaskPromise<void>::get_return_object() {
    return TaskAccess::Wrap(Typed());
}

}  // namespace detail
}  // namespace platform
