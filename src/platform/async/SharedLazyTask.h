// A task started by its first user and shared by all: the first Get or Start
// calls the factory; every caller then, concurrently or later, gets the same
// task, so the body runs once and everyone sees the same outcome, failures
// included (there is no retry). The factory is kept for the object's life,
// because a coroutine lambda's captures live in it: keep the SharedLazyTask
// alive while its task runs. Calling Get from inside the factory is a
// programmer mistake and aborts. Main thread only.
#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"

namespace platform {

template <class T>
class SharedLazyTask {
public:
    using Factory = std::function<Task<T>()>;

    explicit SharedLazyTask(Factory factory) : _factory(std::move(factory)) {}
    SharedLazyTask(const SharedLazyTask&) = delete;
    SharedLazyTask& operator=(const SharedLazyTask&) = delete;

    // The shared task, started on the first call.
    [[nodiscard]] Task<T> Get() {
        Start();
        return _task;
    }
    // Starts the task if it has not started; does nothing otherwise.
    void Start() {
        if (_state == State::Started) {
            return;
        }
        detail::AsyncAssert(_state != State::Starting, "SharedLazyTask: Get called from its own factory");
        _state = State::Starting;
        try {
            _task = _factory ? _factory() : Task<T>();
        } catch (...) {
            // A factory that throws before making its task still yields one, faulted.
            TaskCompletionSource<T> failed;
            failed.TrySetException(std::current_exception());
            _task = failed.Task();
        }
        detail::AsyncAssert(_task.Valid(), "SharedLazyTask: the factory returned an empty task");
        _state = State::Started;
    }
    [[nodiscard]] bool IsStarted() const { return _state == State::Started; }

private:
    enum class State : unsigned char { Idle, Starting, Started };

    Factory _factory;
    Task<T> _task;
    State _state = State::Idle;
};

}  // namespace platform
