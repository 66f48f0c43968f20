/*
 * Settles a task's outcome once and tells its waiters. The TrySet methods refuse a task that is no
 * longer pending; otherwise they end in Finish, which sets the status and fires the linked
 * continuations in the order they were added. ThrowIfNotSucceeded marks a failure as observed; an
 * unobserved one is logged, at once for a forgotten task or else when the last reference goes.
 */
#include "platform/core/Text.h"
#include "platform/async/detail/TaskState.h"

#include <string>

#include "platform/async/OperationCanceledError.h"
#include "platform/async/detail/SchedulerAccess.h"
#include "platform/core/Log.h"

namespace platform::detail {
void ResumeContinuation::Fire(Continuation& self) {
    auto& resume = static_cast<ResumeContinuation&>(self);
    // Only queues the handle, so the waiting coroutine does not run inside Finish's loop.
    SchedulerAccess::Schedule(*resume.scheduler, resume.handle);
}

TaskStateBase::~TaskStateBase() {
    if (_status == TaskStatus::Faulted && !_observed) {
        LogUnobserved("Release");
    }
}

bool TaskStateBase::TrySetException(std::exception_ptr error) {
    if (!BeginFinish()) {
        return false;
    }
    // Stored before Finish, which may log it.
    _error = std::move(error);
    Finish(TaskStatus::Faulted);
    return true;
}

bool TaskStateBase::TrySetCanceled() {
    if (!BeginFinish()) {
        return false;
    }
    Finish(TaskStatus::Canceled);
    return true;
}

void TaskStateBase::Finish(TaskStatus status) {
    _status = status;
    if (status == TaskStatus::Faulted && _forgotten) {
        LogUnobserved("Forget");
    }
    // Keep this state alive while waiters are told; one of them may drop the last handle.
    AddRef();
    while (_head != nullptr) {
        Continuation* continuation = _head;
        // Unlinked before firing, so the loop advances and the waiter's own later removal finds
        // linked false and does nothing.
        RemoveContinuation(*continuation);
        continuation->fire(*continuation);
    }
    Release();
}

void TaskStateBase::AddContinuation(Continuation& continuation) {
    continuation.prev = _tail;
    continuation.next = nullptr;
    if (_tail != nullptr) {
        _tail->next = &continuation;
    } else {
        _head = &continuation;
    }
    _tail = &continuation;
    continuation.linked = true;
}

void TaskStateBase::RemoveContinuation(Continuation& continuation) {
    // The flag is needed because a sole element also has null prev and next, just like an unlinked
    // one.
    if (!continuation.linked) {
        return;
    }
    if (continuation.prev != nullptr) {
        continuation.prev->next = continuation.next;
    } else {
        _head = continuation.next;
    }
    if (continuation.next != nullptr) {
        continuation.next->prev = continuation.prev;
    } else {
        _tail = continuation.prev;
    }
    continuation.prev = nullptr;
    continuation.next = nullptr;
    continuation.linked = false;
}

void TaskStateBase::ThrowIfNotSucceeded() {
    if (_status == TaskStatus::Faulted) {
        _observed = true;
        std::rethrow_exception(_error);
    }
    if (_status == TaskStatus::Canceled) {
        throw OperationCanceledError();
    }
}

void TaskStateBase::Forget() {
    _forgotten = true;
    // Covers a task that failed before this call; Finish covers one that fails later.
    if (_status == TaskStatus::Faulted && !_observed) {
        LogUnobserved("Forget");
    }
}

void TaskStateBase::LogUnobserved(const char* method) {
    // Set here so the destructor does not log the same failure again.
    _observed = true;
    Log::Exception(Log::Format("Task", method, "unobserved failure: " + DescribeException(_error)));
}

}  // namespace platform::detail
