/*
 * Ties a coroutine frame to its task state and scheduler: the first suspension links the frame,
 * and the destructor unlinks it and settles an unfinished task.
 */
#include "platform/async/detail/TaskPromise.h"

#include "platform/async/OperationCanceledError.h"
#include "platform/async/TaskScheduler.h"
#include "platform/async/detail/AsyncAssert.h"

namespace platform::detail {

PromiseBase::~PromiseBase() {
    if (_scheduler != nullptr) {
        _scheduler->UnlinkFrame(*this);
    }
    // Only a frame destroyed while suspended gets here unfinished.
    _state->TrySetCanceled();
}

void PromiseBase::unhandled_exception() {
    try {
        // Rethrown only to sort it by type: OperationCanceledError ends the task as canceled,
        // anything else as faulted.
        throw;
    } catch (const OperationCanceledError&) {
        _state->TrySetCanceled();
    } catch (...) {
        _state->TrySetException(std::current_exception());
    }
}

TaskScheduler& PromiseBase::SuspendOnScheduler(std::coroutine_handle<> handle) {
    // Linked on the first suspension only; later ones return the same scheduler.
    if (_scheduler == nullptr) {
        TaskScheduler* current = TaskScheduler::Current();
        AsyncAssert(current != nullptr, "Task: suspended with no task scheduler installed on this thread");
        _handle = handle;
        current->LinkFrame(*this);
    }
    return *_scheduler;
}

}  // namespace platform::detail
