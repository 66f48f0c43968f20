#include "platform/async/detail/WorkerPool.h"

namespace platform::detail {

WorkerPool::WorkerPool() : _arena(tbb::task_arena::automatic, 0) {}

WorkerPool::~WorkerPool() {
    WaitIdle();
}

void WorkerPool::Submit(std::unique_ptr<WorkerJobBase> job) {
    {
        std::lock_guard lock(_mutex);
        _queued.push_back(std::move(job));
        ++_outstanding;
    }
    // The arena task carries no data: the job travels through the queue, so
    // the handoff is ordered by our mutex alone.
    _arena.enqueue([this] { RunOne(); });
}

void WorkerPool::RunOne() noexcept {
    std::unique_ptr<WorkerJobBase> job;
    {
        std::lock_guard lock(_mutex);
        job = std::move(_queued.front());
        _queued.pop_front();
    }
    job->Run();
    std::lock_guard lock(_mutex);
    _finished.push_back(std::move(job));
    --_outstanding;
    if (_outstanding == 0) {
        _idle.notify_all();
    }
}

void WorkerPool::TakeFinished(std::vector<std::unique_ptr<WorkerJobBase>>& out) {
    std::lock_guard lock(_mutex);
    for (auto& job : _finished) {
        out.push_back(std::move(job));
    }
    _finished.clear();
}

void WorkerPool::WaitIdle() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _outstanding == 0; });
}

}  // namespace platform::detail
