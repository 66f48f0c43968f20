// RunOnWorker: runs a function on the worker pool's long-task arena (see
// jobs/WorkerSettings.h: a bounded number run at once, so parallel batches
// keep their cores) and gives its result back on the main thread as a task.
//
// fn runs on a worker thread; its value (or exception) is picked up by the
// main thread in the scheduler's next tick after it finishes, and the task
// ends there. fn must not touch main-thread state; it may capture the token
// and poll IsCancellationRequested to stop early (throwing
// OperationCanceledError ends the task canceled). When the token is canceled
// the task ends canceled at once (awaiters resume in the next tick); a result
// that arrives later is dropped. A token canceled before the call means fn
// never runs. Needs the current scheduler; its destruction waits for fn.
//
// fn may take a WorkerContext&: its generator, its memory budget and the
// token. The generator is seeded from one draw of the caller's
// Random::ForThisThread() at the call, and is what Random::ForThisThread()
// returns inside fn, so a worker's draws repeat with the run's seed. With
// WorkerOptions::memoryBudget the budget has that limit; a task whose code
// charged past it is logged as an error when it completes.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/async/WorkerContext.h"
#include "platform/async/detail/SchedulerAccess.h"
#include "platform/async/detail/WorkerJob.h"
#include "platform/core/Random.h"

namespace platform {

template <class F>
auto RunOnWorker(const WorkerOptions& options, F&& fn, CancellationToken token = {})
    -> Task<typename detail::WorkerResult<std::decay_t<F>>::Type> {
    using Result = typename detail::WorkerResult<std::decay_t<F>>::Type;
    const std::uint64_t seed = Random::ForThisThread().NextU64();
    auto job = std::make_unique<detail::WorkerJob<Result, std::decay_t<F>>>(std::forward<F>(fn), token, seed,
                                                                            options.memoryBudget);
    Task<Result> task = job->Source().Task();
    if (token.IsCancellationRequested()) {
        job->Source().TrySetCanceled();
        return task;
    }
    job->SetRegistration(token.Register([source = job->Source()]() mutable { source.TrySetCanceled(); }));
    detail::SchedulerAccess::SubmitWorker(std::move(job));
    return task;
}

template <class F>
auto RunOnWorker(F&& fn, CancellationToken token = {})
    -> Task<typename detail::WorkerResult<std::decay_t<F>>::Type> {
    return RunOnWorker(WorkerOptions{}, std::forward<F>(fn), std::move(token));
}

}  // namespace platform
