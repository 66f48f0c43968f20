#include "platform/jobs/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/RandomScope.h"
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
    std::uint64_t seed;
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::condition_variable left;
    // Guarded by mutex.
    int helpers = 0;
    std::exception_ptr error;

    void RunBatch(std::size_t batch) {
        std::size_t begin = batch * batchSize;
        // A batch draws from the call's seed and its own number: the same
        // stream whichever thread runs it.
        RandomScope random(Random::DeriveSeed(seed, static_cast<std::uint64_t>(batch)));
        call(body, begin, std::min(count, begin + batchSize));
    }

    void Work() noexcept {
        for (;;) {
            std::size_t batch = next.fetch_add(1, std::memory_order_relaxed);
            if (batch >= batches) {
                return;
            }
            try {
                RunBatch(batch);
            } catch (...) {
                std::lock_guard lock(mutex);
                if (!error) {
                    error = std::current_exception();
                }
                next.store(batches, std::memory_order_relaxed);
            }
        }
    }
};

// Runs that still have batches to hand out. The helpers we enqueue carry no
// data (see detail/WorkerThreads.h): they find their run here, under this mutex.
struct ActiveRuns {
    std::mutex mutex;
    std::vector<BatchRun*> runs;

    // Never destroyed: helpers enqueued by a call that finished without them
    // may still run while the process exits.
    static ActiveRuns& Instance() {
        static ActiveRuns& active = []() -> ActiveRuns& {
            auto* made = new ActiveRuns();
            // Nested and concurrent runs are few; no push in a frame should allocate.
            made->runs.reserve(16);
            return *made;
        }();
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
        // Joining under the runs' mutex: the caller removes the run under it
        // before it counts who is still inside.
        std::lock_guard joined(run->mutex);
        ++run->helpers;
    }
    run->Work();
    // Last touch of run, under its mutex: the caller may return as soon as it
    // sees the count drop.
    std::lock_guard lock(run->mutex);
    if (--run->helpers == 0) {
        run->left.notify_one();
    }
}

}  // namespace

void ParallelForBatches(std::size_t count, std::size_t batchSize, void* body, BatchCall call) {
    if (count == 0) {
        return;
    }
    batchSize = std::max<std::size_t>(batchSize, 1);
    const std::size_t batches = (count + batchSize - 1) / batchSize;
    const std::uint64_t seed = Random::ForThisThread().NextU64();
    BatchRun run{body, call, count, batchSize, batches, seed, {}, {}, {}, {}, {}};
    const std::size_t helpers = std::min(batches - 1, BatchHelperCount());
    if (helpers == 0) {
        for (std::size_t batch = 0; batch < batches; ++batch) {
            run.RunBatch(batch);
        }
        return;
    }

    ActiveRuns& active = ActiveRuns::Instance();
    {
        std::lock_guard lock(active.mutex);
        active.runs.push_back(&run);
    }
    for (std::size_t i = 0; i < helpers; ++i) {
        EnqueueBatchHelper(&Help);
    }
    run.Work();
    {
        std::lock_guard lock(active.mutex);
        std::erase(active.runs, &run);
    }
    // Every batch is claimed; helpers still inside one finish it, and no new
    // helper can join now. Block until they have left.
    std::unique_lock lock(run.mutex);
    run.left.wait(lock, [&run] { return run.helpers == 0; });
    if (run.error) {
        std::rethrow_exception(run.error);
    }
}

}  // namespace platform::detail
