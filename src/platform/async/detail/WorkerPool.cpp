#include "platform/async/detail/WorkerPool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

#include "platform/jobs/detail/WorkerThreads.h"

namespace platform::detail {

struct WorkerQueue {
    struct Entry {
        WorkerPool* owner = nullptr;
        std::unique_ptr<WorkerJobBase> job;
    };

    // Never destroyed: a worker task may still be finishing while the process exits.
    static WorkerQueue& Instance() {
        static WorkerQueue& queue = *new WorkerQueue();
        return queue;
    }

    static void RunNext() noexcept {
        WorkerQueue& queue = Instance();
        Entry entry;
        {
            std::lock_guard lock(queue.mutex);
            // A pool that shut down took its queued jobs back; this task has nothing to do.
            if (queue.entries.empty()) {
                return;
            }
            entry = std::move(queue.entries.front());
            queue.entries.pop_front();
            ++entry.owner->_running;
        }
        entry.job->Run();
        std::lock_guard lock(queue.mutex);
        entry.owner->_finished.push_back(std::move(entry.job));
        --entry.owner->_running;
        // Under the lock: once the owner sees _running at 0 it may be destroyed.
        queue.idle.notify_all();
    }

    std::mutex mutex;
    std::condition_variable idle;
    std::deque<Entry> entries;
};

void WorkerPool::Submit(std::unique_ptr<WorkerJobBase> job) {
    WorkerQueue& queue = WorkerQueue::Instance();
    {
        std::lock_guard lock(queue.mutex);
        if (_closed) {
            return;
        }
        queue.entries.push_back({this, std::move(job)});
    }
    EnqueueLongTask(&WorkerQueue::RunNext);
}

void WorkerPool::TakeFinished(std::vector<std::unique_ptr<WorkerJobBase>>& out) {
    WorkerQueue& queue = WorkerQueue::Instance();
    std::lock_guard lock(queue.mutex);
    for (auto& job : _finished) {
        out.push_back(std::move(job));
    }
    _finished.clear();
}

void WorkerPool::WaitUntilIdle() {
    WorkerQueue& queue = WorkerQueue::Instance();
    std::unique_lock lock(queue.mutex);
    queue.idle.wait(lock, [this, &queue] {
        return _running == 0 &&
               std::none_of(queue.entries.begin(), queue.entries.end(),
                            [this](const WorkerQueue::Entry& entry) { return entry.owner == this; });
    });
}

void WorkerPool::Shutdown() {
    WorkerQueue& queue = WorkerQueue::Instance();
    std::vector<std::unique_ptr<WorkerJobBase>> dropped;
    {
        std::unique_lock lock(queue.mutex);
        _closed = true;
        for (auto it = queue.entries.begin(); it != queue.entries.end();) {
            if (it->owner == this) {
                dropped.push_back(std::move(it->job));
                it = queue.entries.erase(it);
            } else {
                ++it;
            }
        }
        queue.idle.wait(lock, [this] { return _running == 0; });
        for (auto& job : _finished) {
            dropped.push_back(std::move(job));
        }
        _finished.clear();
    }
    // Destroyed here, on the owning thread, outside the lock: that cancels their tasks.
    dropped.clear();
}

}  // namespace platform::detail
