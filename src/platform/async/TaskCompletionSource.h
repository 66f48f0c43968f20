// A task ended by hand: wraps a callback-style operation as a Task.
//
// The first TrySet... call decides the outcome; later ones return false and
// change nothing. Awaiters never resume inside TrySet...: they resume in the
// scheduler's tick (this frame's when it has not run yet, else the next).
// Copies share the task. When the last copy goes away with the task still
// pending, the task is canceled and a warning logged, so no awaiter waits
// forever on a dropped source. Main thread only.
#pragma once

#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/async/Task.h"
#include "platform/core/Log.h"

namespace platform {

template <class T>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _state(new detail::TaskState<T>()) { _state->AddProducer(); }
    TaskCompletionSource(const TaskCompletionSource& other) : _state(other._state) { Hold(); }
    TaskCompletionSource(TaskCompletionSource&& other) noexcept = default;
    TaskCompletionSource& operator=(TaskCompletionSource other) noexcept {
        std::swap(_state, other._state);
        return *this;
    }
    ~TaskCompletionSource() {
        if (_state && _state->ReleaseProducer() && _state->TrySetCanceled()) {
            Log::Warning("TaskCompletionSource", "~TaskCompletionSource",
                         "dropped without an outcome; its task is canceled");
        }
    }

    // The task this source ends; empty for a moved-from source.
    [[nodiscard]] platform::Task<T> Task() const { return detail::TaskAccess::Wrap(_state.Get()); }

    template <class U = T>
    requires(!std::is_void_v<T> && std::is_constructible_v<T, U&&>) bool TrySetResult(U&& value) {
        return _state && _state->TrySetResult(std::forward<U>(value));
    }
    bool TrySetResult() requires std::is_void_v<T> { return _state && _state->TrySetResult(); }
    // A null error counts as an unknown failure rather than success.
    bool TrySetException(std::exception_ptr error) {
        if (!error) {
            error = std::make_exception_ptr(std::runtime_error("TaskCompletionSource: null exception"));
        }
        return _state && _state->TrySetException(std::move(error));
    }
    bool TrySetCanceled() { return _state && _state->TrySetCanceled(); }

private:
    void Hold() {
        if (_state) {
            _state->AddProducer();
        }
    }

    detail::StateRef<detail::TaskState<T>> _state;
};

}  // namespace platform
