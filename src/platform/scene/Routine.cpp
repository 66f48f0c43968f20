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

void WaitFrames::await_suspend(Routine::Handle routine) const {
    detail::RoutineScheduler::Suspend(routine, detail::RoutineWait::Frames, _frames);
}

void WaitSeconds::await_suspend(Routine::Handle routine) const {
    detail::RoutineScheduler::Suspend(routine, detail::RoutineWait::Seconds, _seconds);
}

void WaitRealtime::await_suspend(Routine::Handle routine) const {
    detail::RoutineScheduler::Suspend(routine, detail::RoutineWait::Realtime, _seconds);
}

void WaitUntil::await_suspend(Routine::Handle routine) {
    detail::RoutineScheduler::Suspend(routine, detail::RoutineWait::Until, 0.0, std::move(_condition));
}

void WaitEndOfFrame::await_suspend(Routine::Handle routine) const {
    detail::RoutineScheduler::Suspend(routine, detail::RoutineWait::EndOfFrame, 0.0);
}

}  // namespace platform
