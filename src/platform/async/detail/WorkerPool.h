// The oneTBB side of RunOnWorker: a task arena of its own (the main thread
// holds no slot in it, so it never picks up a worker function while it waits
// inside ParallelFor) and a mutex-guarded handoff in both directions.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include <oneapi/tbb/task_arena.h>

#include "platform/async/detail/WorkerJob.h"

namespace platform::detail {

class WorkerPool {
public:
    WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    // Waits for every submitted job to finish running.
    ~WorkerPool();

    void Submit(std::unique_ptr<WorkerJobBase> job);
    // Moves the jobs that finished running into out (appends).
    void TakeFinished(std::vector<std::unique_ptr<WorkerJobBase>>& out);
    void WaitIdle();

private:
    void RunOne() noexcept;

    std::mutex _mutex;
    std::condition_variable _idle;
    std::deque<std::unique_ptr<WorkerJobBase>> _queued;
    std::vector<std::unique_ptr<WorkerJobBase>> _finished;
    std::size_t _outstanding = 0;
    tbb::task_arena _arena;
};

}  // namespace platform::detail
