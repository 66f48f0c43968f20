// The coroutine side of Task<T>. A task body starts at once and runs to its
// first suspension; its frame then belongs to the scheduler it suspended on,
// which resumes it and, if it is still suspended when the scheduler goes
// away, destroys it (the task then counts as canceled).
#pragma once

#include <coroutine>
#include <exception>
#include <type_traits>

#include "platform/async/AsyncFwd.h"
#include "platform/async/detail/TaskState.h"

namespace platform {
namespace detail {

class PromiseBase {
public:
    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;

    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception();

    // Called by every awaiter before it suspends the frame: links the frame to
    // the current scheduler (aborting when there is none) and returns it.
    TaskScheduler& SuspendOnScheduler(std::coroutine_handle<> handle);

protected:
    explicit PromiseBase(TaskStateBase* state) : _state(state) {}
    ~PromiseBase();
    [[nodiscard]] TaskStateBase* State() const { return _state.Get(); }

private:
    friend class platform::TaskScheduler;

    StateRef<TaskStateBase> _state;
    TaskScheduler* _scheduler = nullptr;
    std::coroutine_handle<> _handle;
    PromiseBase* _prev = nullptr;
    PromiseBase* _next = nullptr;
};

template <class P>
concept TaskPromiseType = std::is_base_of_v<PromiseBase, P>;

template <class T>
class TaskPromise final : public PromiseBase {
public:
    TaskPromise() : PromiseBase(new TaskState<T>()) {}
    Task<T> get_return_object();
    void return_value(T value) { Typed()->TrySetResult(std::move(value)); }
    [[nodiscard]] TaskState<T>* Typed() const { return static_cast<TaskState<T>*>(State()); }
};

template <>
class TaskPromise<void> final : public PromiseBase {
public:
    TaskPromise() : PromiseBase(new TaskState<void>()) {}
    Task<void> get_return_object();
    void return_void() { Typed()->TrySetResult(); }
    [[nodiscard]] TaskState<void>* Typed() const { return static_cast<TaskState<void>*>(State()); }
};

}  // namespace detail
}  // namespace platform
