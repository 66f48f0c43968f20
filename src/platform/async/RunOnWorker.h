// RunOnWorker: runs a function on the oneTBB worker pool and gives its result
// back on the main thread as a task.
//
// fn runs on a worker thread; its value (or exception) is picked up by the
// main thread in the scheduler's next tick after it finishes, and the task
// ends there. fn must not touch main-thread state; it may capture the token
// and poll IsCancellationRequested to stop early (throwing
// OperationCanceledError ends the task canceled). When the token is canceled
// the task ends canceled at once (awaiters resume in the next tick); a result
// that arrives later is dropped. A token canceled before the call means fn
// never runs. Needs the current scheduler; its destruction waits for fn.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/async/detail/SchedulerAccess.h"
#include "platform/async/detail/WorkerJob.h"

namespace platform {

template <class F>
auto RunOnWorker(F&& fn, CancellationToken token = {}) -> Task<std::invoke_result_t<std::decay_t<F>&>> {
    using Result = std::invoke_result_t<std::decay_t<F>&>;
    auto job = std::make_unique<detail::WorkerJob<Result, std::decay_t<F>>>(std::forward<F>(fn), token);
    Task<Result> task = job->Source().Task();
    if (token.IsCancellationRequested()) {
        job->Source().TrySetCanceled();
        return task;
    }
    job->SetRegistration(token.Register([source = job->Source()]() mutable { source.TrySetCanceled(); }));
    detail::SchedulerAccess::SubmitWorker(std::move(job));
    return task;
}

}  // namespace platform
