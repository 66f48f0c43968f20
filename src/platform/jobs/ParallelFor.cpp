#include "platform/jobs/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include <oneapi/tbb/task_arena.h>

#include "platform/jobs/detail/WorkerThreads.h"

namespace platform::detail {
namespace {

// One ParallelFor call. Threads claim batch numbers from next; the caller
// waits for helpers to leave before the call's stack frame goes away.
struct BatchRun {
    void* body;
    BatchCall call;
    std::size_t count;
    std::size_t batchSize;
    std::size_t batches;
    std::atomic<std::size_t> next{0};
    std::atomic<int> helpers{0};
    std::mutex errorMutex;
    std::exception_ptr error;

    void Work() noexcept {
        for (;;) {
            std::size_t batch = next.fetch_add(1, std::memory_order_relaxed);
            if (batch >= batches) {
                return;
            }
            std::size_t begin = batch * batchSize;
            try {
                call(body, begin, std::min(count, begin + batchSize));
            } catch (...) {
                std::lock_guard lock(errorMutex);
                if (!error) {
                    error = std::current_exception();
                }
                next.store(batches, std::memory_order_relaxed);
            }
        }
    }
};

// Runs that still have batches to hand out. The TBB tasks that help carry no
// data (see detail/WorkerThreads.h): they find their run here, under this mutex.
struct ActiveRuns {
    std::mutex mutex;
    std::vector<BatchRun*> runs;

    // Never destroyed: helpers enqueued by a call that finished without them
    // may still run while the process exits.
    static ActiveRuns& Instance() {
        static ActiveRuns& active = *new ActiveRuns();
        return active;
    }
};

void Help() noexcept {
    ActiveRuns& active = ActiveRuns::Instance();
    BatchRun* run = nullptr;
    {
        std::lock_guard lock(active.mutex);
        for (BatchRun* candidate : active.runs) {
            if (candidate->next.load(std::memory_order_relaxed) < candidate->batches) {
                run = candidate;
                break;
            }
        }
        if (run == nullptr) {
            return;
        }
        run->helpers.fetch_add(1, std::memory_order_relaxed);
    }
    run->Work();
    // Last touch of run: the caller may return as soon as it sees the count drop.
    run->helpers.fetch_sub(1, std::memory_order_release);
}

}  // namespace

void ParallelForBatches(std::size_t count, std::size_t batchSize, void* body, BatchCall call) {
    if (count == 0) {
        return;
    }
    batchSize = std::max<std::size_t>(batchSize, 1);
    const std::size_t batches = (count + batchSize - 1) / batchSize;
    const std::size_t helpers = std::min(batches - 1, WorkerThreadCount());
    if (helpers == 0) {
        for (std::size_t begin = 0; begin < count; begin += batchSize) {
            call(body, begin, std::min(count, begin + batchSize));
        }
        return;
    }

    BatchRun run{body, call, count, batchSize, batches, {}, {}, {}, {}};
    ActiveRuns& active = ActiveRuns::Instance();
    {
        std::lock_guard lock(active.mutex);
        active.runs.push_back(&run);
    }
    for (std::size_t i = 0; i < helpers; ++i) {
        tbb::this_task_arena::enqueue([] { Help(); });
    }
    run.Work();
    {
        std::lock_guard lock(active.mutex);
        std::erase(active.runs, &run);
    }
    // Helpers still inside a batch finish it; no new one can join now.
    while (run.helpers.load(std::memory_order_acquire) != 0) {
        std::this_thread::yield();
    }
    if (run.error) {
        std::rethrow_exception(run.error);
    }
}

}  // namespace platform::detail
