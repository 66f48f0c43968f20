// The oneTBB side of RunOnWorker, one pool per scheduler.
//
// Jobs wait in one process-wide queue guarded by a mutex; each submitted job
// enqueues a task carrying no data into the worker pool's long-task arena
// (see jobs/WorkerSettings.h), which runs a bounded number at once and where
// the main thread holds no slot, so it never runs a worker function itself.
// The task pops a job, runs it and hands it back to its pool under the same
// mutex.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/async/detail/WorkerJob.h"

namespace platform::detail {

class WorkerPool {
public:
    WorkerPool() = default;
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool() { Shutdown(); }

    void Submit(std::unique_ptr<WorkerJobBase> job);
    // Moves the jobs that have finished running into out (appends).
    void TakeFinished(std::vector<std::unique_ptr<WorkerJobBase>>& out);
    // Blocks until every job submitted so far has finished running.
    void WaitUntilIdle();
    // Destroys the jobs not started yet and waits for the running ones; their
    // tasks end canceled. Later submissions are refused the same way.
    void Shutdown();

private:
    friend struct WorkerQueue;

    std::vector<std::unique_ptr<WorkerJobBase>> _finished;
    std::size_t _running = 0;
    bool _closed = false;
};

}  // namespace platform::detail
