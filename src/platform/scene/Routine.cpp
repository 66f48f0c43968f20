/*
 * Passes control between nested routines and their parents without going back through the
 * scheduler. Awaiting a routine copies the shared state into its promise and makes it the leaf,
 * the coroutine to resume next; its end makes the parent the leaf again. Moves and the destructor
 * keep a single owner for each coroutine frame.
 */
#include "platform/scene/Routine.h"

#include "platform/scene/RoutineScheduler.h"

namespace platform {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    if (promise.parent) {
        if (promise.state != nullptr) {
            promise.state->leaf = promise.parent;
        }
        return promise.parent;
    }
    // A root has no parent, so control returns to the Resume call that ran it.
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& promise = child.promise();
    promise.state = parent.promise().state;
    promise.parent = parent;
    if (promise.state != nullptr) {
        promise.state->leaf = child;
    }
    return child;
}

void Routine::NestedAwaiter::await_resume() const {
    // The child stays suspended at its end, so its promise still holds the exception to throw into
    // the parent.
    if (child && child.promise().error) {
        std::rethrow_exception(child.promise().error);
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) {
            _handle.destroy();
        }
        _handle = other._handle;
        other._handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

Routine::Handle Routine::Release() noexcept {
    Handle handle = _handle;
    _handle = nullptr;
    return handle;
}

void Routine::promise_type::AwaitFrameWaiter(detail::FrameWaiter& waiter) {
    detail::RoutineScheduler::Suspend(Handle::from_promise(*this), waiter);
}

void Routine::promise_type::AwaitTask(const detail::TaskStateBase& task) {
    detail::RoutineScheduler::Suspend(Handle::from_promise(*this), task);
}

}  // namespace platform
