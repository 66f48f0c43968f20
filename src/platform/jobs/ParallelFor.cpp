#include "platform/jobs/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <pthread.h>
#endif

#include "platform/core/Random.h"
#include "platform/core/RandomScope.h"
#include "platform/jobs/detail/WorkerThreads.h"

namespace platform::detail {
namespace {

// How long an idle thread keeps looking before it blocks: a step's next parallel call usually
// follows within this (after the serial work between, such as a grid build), and a blocked thread
// takes far longer to wake.
constexpr auto SpinTime = std::chrono::microseconds(50);

inline void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

// Spins until done() holds or SpinTime has passed; true when done() held. Between short spins the
// thread yields, so on a busy machine a waiting helper lends its core to the thread it waits for
// (the caller doing the serial part of a step) instead of taking it.
template <class Done>
bool SpinUntil(Done&& done) {
    const auto until = std::chrono::steady_clock::now() + SpinTime;
    for (;;) {
        for (int i = 0; i < 16; ++i) {
            if (done()) {
                return true;
            }
            CpuRelax();
        }
        if (std::chrono::steady_clock::now() >= until) {
            return done();
        }
        std::this_thread::yield();
    }
}

// One ParallelFor call. Threads claim batch numbers from next; the caller
// waits for helpers to leave before the call's stack frame goes away.
struct BatchRun {
    void* body;
    BatchCall call;
    std::size_t count;
    std::size_t batchSize;
    std::size_t batches;
    std::uint64_t seed;
    // Helpers that may join beside the caller.
    std::size_t maxHelpers;
    std::atomic<std::size_t> next{0};
    // Helpers inside; changed under the runs' mutex (joining) or this run's mutex (leaving).
    std::atomic<std::size_t> helpers{0};
    std::mutex mutex;
    std::condition_variable left;
    // Guarded by mutex.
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

// The batch threads: started once, they wait for published runs and help
// them; nothing is allocated per call. Never destroyed: a helper may still be
// waiting while the process exits.
class BatchHelpers {
public:
    static BatchHelpers& Instance() {
        static BatchHelpers& helpers = *new BatchHelpers(BatchHelperCount());
        return helpers;
    }

    void Publish(BatchRun& run) {
        {
            std::lock_guard lock(_mutex);
            _runs.push_back(&run);
        }
        _epoch.fetch_add(1, std::memory_order_seq_cst);
        // Spinning helpers see the new epoch by themselves; only sleeping ones need a call, and no
        // more of them than the run can take.
        const std::size_t sleeping = static_cast<std::size_t>(_sleepers.load(std::memory_order_seq_cst));
        if (sleeping == 0) {
            return;
        }
        if (run.maxHelpers >= sleeping) {
            _epoch.notify_all();
            return;
        }
        for (std::size_t i = 0; i < run.maxHelpers; ++i) {
            _epoch.notify_one();
        }
    }

    // After this no helper can join run.
    void Withdraw(BatchRun& run) {
        std::lock_guard lock(_mutex);
        std::erase(_runs, &run);
    }

private:
    explicit BatchHelpers(std::size_t count) {
        // Nested and concurrent runs are few; no publish in a frame should allocate.
        _runs.reserve(16);
        for (std::size_t i = 0; i < count; ++i) {
            std::thread thread([this] { Loop(); });
#if defined(__linux__)
            pthread_setname_np(thread.native_handle(), "brevok-batch");
#endif
            thread.detach();
        }
    }

    [[noreturn]] void Loop() noexcept {
        for (;;) {
            const std::uint32_t seen = _epoch.load(std::memory_order_seq_cst);
            if (HelpOne()) {
                continue;
            }
            if (SpinUntil([this, seen] { return _epoch.load(std::memory_order_relaxed) != seen; })) {
                continue;
            }
            _sleepers.fetch_add(1, std::memory_order_seq_cst);
            _epoch.wait(seen, std::memory_order_seq_cst);
            _sleepers.fetch_sub(1, std::memory_order_relaxed);
        }
    }

    // Joins a run that still has batches and room for a helper; false when none has.
    bool HelpOne() noexcept {
        BatchRun* run = nullptr;
        {
            std::lock_guard lock(_mutex);
            for (BatchRun* candidate : _runs) {
                if (candidate->next.load(std::memory_order_relaxed) < candidate->batches &&
                    candidate->helpers.load(std::memory_order_relaxed) < candidate->maxHelpers) {
                    run = candidate;
                    break;
                }
            }
            if (run == nullptr) {
                return false;
            }
            // Joining under the runs' mutex: the caller withdraws the run under it
            // before it counts who is still inside.
            run->helpers.fetch_add(1, std::memory_order_relaxed);
        }
        run->Work();
        // Last touch of run, under its mutex: the caller takes that mutex
        // before it returns.
        std::lock_guard lock(run->mutex);
        if (run->helpers.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            run->left.notify_one();
        }
        return true;
    }

    std::mutex _mutex;
    std::vector<BatchRun*> _runs;
    std::atomic<std::uint32_t> _epoch{0};
    std::atomic<int> _sleepers{0};
};

}  // namespace

void ParallelForBatches(std::size_t count, std::size_t batchSize, void* body, BatchCall call) {
    if (count == 0) {
        return;
    }
    batchSize = std::max<std::size_t>(batchSize, 1);
    const std::size_t batches = (count + batchSize - 1) / batchSize;
    const std::uint64_t seed = Random::ForThisThread().NextU64();
    const std::size_t helpers = std::min(batches - 1, BatchHelperLimit());
    BatchRun run{body, call, count, batchSize, batches, seed, helpers, {}, {}, {}, {}, {}};
    if (helpers == 0) {
        for (std::size_t batch = 0; batch < batches; ++batch) {
            run.RunBatch(batch);
        }
        return;
    }

    BatchHelpers& pool = BatchHelpers::Instance();
    pool.Publish(run);
    run.Work();
    pool.Withdraw(run);
    // Every batch is claimed; helpers still inside one finish it, and no new
    // helper can join now. Wait until they have left, briefly spinning first.
    SpinUntil([&run] { return run.helpers.load(std::memory_order_acquire) == 0; });
    std::unique_lock lock(run.mutex);
    run.left.wait(lock, [&run] { return run.helpers.load(std::memory_order_acquire) == 0; });
    if (run.error) {
        std::rethrow_exception(run.error);
    }
}

}  // namespace platform::detail
