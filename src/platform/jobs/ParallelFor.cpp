#include "platform/jobs/ParallelFor.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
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

thread_local std::size_t tSeat = 0;

// Takes a seat for the batches a thread runs, and gives the one it had back: a batch may call in
// again and run the inner call's batches in another seat.
class SeatScope {
public:
    explicit SeatScope(std::size_t seat) : _previous(tSeat) { tSeat = seat; }
    ~SeatScope() { tSeat = _previous; }
    SeatScope(const SeatScope&) = delete;
    SeatScope& operator=(const SeatScope&) = delete;

private:
    std::size_t _previous;
};

// A batch draws from the call's seed and its own number: the same stream whichever thread runs it.
void RunOneBatch(void* body, BatchCall call, std::size_t count, std::size_t batchSize, std::uint64_t seed,
                 std::size_t batch) {
    const std::size_t begin = batch * batchSize;
    RandomScope random(Random::DeriveSeed(seed, static_cast<std::uint64_t>(batch)));
    call(body, begin, std::min(count, begin + batchSize));
}

// A share of a run's batches. Every thread on a run claims from a share of its own first and only
// then from the others', so the threads rarely write the same line: a claim on a line that other
// cores keep writing costs more than a short batch.
struct alignas(64) Share {
    std::atomic<std::size_t> next{0};
    std::size_t end = 0;
};

// Shares of one run; threads beyond this many start on a share that another thread starts on too.
constexpr std::size_t MaxShares = 16;

// One ParallelFor call. The caller waits for helpers to leave before the call's stack frame goes
// away.
struct BatchRun {
    BatchRun(void* body, BatchCall call, std::size_t count, std::size_t batchSize, std::size_t batches,
             std::uint64_t seed, std::size_t maxHelpers)
        : body(body),
          call(call),
          count(count),
          batchSize(batchSize),
          batches(batches),
          seed(seed),
          maxHelpers(maxHelpers),
          shares(std::min(maxHelpers + 1, MaxShares)) {
        for (std::size_t i = 0; i < shares; ++i) {
            share[i].next.store(i * batches / shares, std::memory_order_relaxed);
            share[i].end = (i + 1) * batches / shares;
        }
    }

    void* body;
    BatchCall call;
    std::size_t count;
    std::size_t batchSize;
    std::size_t batches;
    std::uint64_t seed;
    // Helpers that may join beside the caller.
    std::size_t maxHelpers;
    std::size_t shares;
    std::array<Share, MaxShares> share;
    std::mutex mutex;
    // Guarded by mutex.
    std::exception_ptr error;

    void RunBatch(std::size_t batch) { RunOneBatch(body, call, count, batchSize, seed, batch); }

    // Runs batches in seat until none is left unclaimed, starting on share first; false when it
    // found none.
    bool Work(std::size_t seat, std::size_t first) noexcept {
        SeatScope taken(seat);
        bool ran = false;
        for (std::size_t k = 0; k < shares; ++k) {
            Share& from = share[(first + k) % shares];
            // A look before the claim: a spent share is left alone rather than written again.
            while (from.next.load(std::memory_order_relaxed) < from.end) {
                const std::size_t batch = from.next.fetch_add(1, std::memory_order_relaxed);
                if (batch >= from.end) {
                    break;
                }
                ran = true;
                try {
                    RunBatch(batch);
                } catch (...) {
                    Stop();
                }
            }
        }
        return ran;
    }

    // Keeps the first exception and leaves the batches not claimed yet unrun.
    void Stop() noexcept {
        {
            std::lock_guard lock(mutex);
            if (!error) {
                error = std::current_exception();
            }
        }
        for (std::size_t i = 0; i < shares; ++i) {
            share[i].next.store(share[i].end, std::memory_order_relaxed);
        }
    }
};

// The batch threads: started once, they wait for published runs and help
// them; nothing is allocated per call. Never destroyed: a helper may still be
// waiting while the process exits.
//
// No lock is taken: a dozen helpers answering each call would queue on it longer than short
// batches take to run. A run is published in a slot. A helper names the slot it looks at in a
// word of its own before it reads the run there, and a caller empties its slot before it waits
// until no helper names it, so no helper reaches a run whose call has returned.
class BatchHelpers {
public:
    static constexpr std::size_t NoSlot = static_cast<std::size_t>(-1);

    static BatchHelpers& Instance() {
        static BatchHelpers& helpers = *new BatchHelpers(BatchHelperCount());
        return helpers;
    }

    // The slot that holds run, or NoSlot when all are taken (the caller then runs every batch).
    std::size_t Publish(BatchRun& run) {
        std::size_t slot = 0;
        for (; slot < Slots; ++slot) {
            BatchRun* empty = nullptr;
            if (_slots[slot].run.compare_exchange_strong(empty, &run, std::memory_order_seq_cst)) {
                break;
            }
        }
        if (slot == Slots) {
            return NoSlot;
        }
        _epoch.fetch_add(1, std::memory_order_seq_cst);
        // Spinning helpers see the new epoch by themselves; only the sleeping ones that may join
        // need a call.
        const std::size_t seats = std::min(run.maxHelpers, _helpers.size());
        for (std::size_t seat = 0; seat < seats; ++seat) {
            Helper& helper = _helpers[seat];
            if (helper.sleeping.load(std::memory_order_seq_cst) != 0) {
                helper.wake.fetch_add(1, std::memory_order_seq_cst);
                helper.wake.notify_one();
            }
        }
        return slot;
    }

    // Returns once no helper is inside the slot's run and none can reach it: a short spin, then
    // blocking. Until then the slot stays closed, so no other run takes it while a helper that
    // still names it is inside this one (a batch that calls in again would otherwise wait for
    // itself).
    void Withdraw(std::size_t slot) {
        _slots[slot].run.store(Closed(), std::memory_order_seq_cst);
        const std::uint32_t mark = static_cast<std::uint32_t>(slot) + 1;
        for (Helper& helper : _helpers) {
            const auto gone = [&helper, mark] {
                return helper.looking.load(std::memory_order_seq_cst) != mark;
            };
            if (SpinUntil(gone)) {
                continue;
            }
            helper.waiters.fetch_add(1, std::memory_order_seq_cst);
            while (!gone()) {
                helper.looking.wait(mark, std::memory_order_seq_cst);
            }
            helper.waiters.fetch_sub(1, std::memory_order_relaxed);
        }
        _slots[slot].run.store(nullptr, std::memory_order_seq_cst);
    }

private:
    // Nested and concurrent runs are few; a call that finds every slot taken runs alone.
    static constexpr std::size_t Slots = 32;

    struct alignas(64) Slot {
        // Null while free, Closed() while its run is being withdrawn.
        std::atomic<BatchRun*> run{nullptr};
    };

    // A mark no run can have: the address of an object that is not one.
    static BatchRun* Closed() {
        static char mark;
        return reinterpret_cast<BatchRun*>(&mark);
    }

    // Helper i takes seat i + 1 of every run it helps (the caller has seat 0), and only runs with
    // more than i helper seats: no two threads contend for a place.
    struct alignas(64) Helper {
        std::size_t index = 0;
        // The slot this helper looks at, plus one; 0 while it looks at none.
        std::atomic<std::uint32_t> looking{0};
        // Callers blocked until it stops looking.
        std::atomic<std::uint32_t> waiters{0};
        // Set while it sleeps, until a publish bumps wake.
        std::atomic<std::uint32_t> sleeping{0};
        std::atomic<std::uint32_t> wake{0};
    };

    explicit BatchHelpers(std::size_t count) : _helpers(count) {
        for (std::size_t i = 0; i < count; ++i) {
            _helpers[i].index = i;
        }
        for (Helper& helper : _helpers) {
            std::thread thread([this, &helper] { Loop(helper); });
#if defined(__linux__)
            pthread_setname_np(thread.native_handle(), "brevok-batch");
#endif
            thread.detach();
        }
    }

    [[noreturn]] void Loop(Helper& self) noexcept {
        for (;;) {
            const std::uint32_t seen = _epoch.load(std::memory_order_seq_cst);
            if (HelpOne(self)) {
                continue;
            }
            if (SpinUntil([this, seen] { return _epoch.load(std::memory_order_relaxed) != seen; })) {
                continue;
            }
            const std::uint32_t woken = self.wake.load(std::memory_order_seq_cst);
            self.sleeping.store(1, std::memory_order_seq_cst);
            // A publish after the flag was set bumps wake; one before it changed the epoch.
            if (_epoch.load(std::memory_order_seq_cst) == seen) {
                self.wake.wait(woken, std::memory_order_seq_cst);
            }
            self.sleeping.store(0, std::memory_order_relaxed);
        }
    }

    // Runs batches of a published run that has a seat for this helper; false when it found none
    // to run.
    bool HelpOne(Helper& self) noexcept {
        for (std::size_t slot = 0; slot < Slots; ++slot) {
            BatchRun* published = _slots[slot].run.load(std::memory_order_relaxed);
            if (published == nullptr || published == Closed()) {
                continue;
            }
            self.looking.store(static_cast<std::uint32_t>(slot) + 1, std::memory_order_seq_cst);
            BatchRun* run = _slots[slot].run.load(std::memory_order_seq_cst);
            const bool ran = run != nullptr && run != Closed() && self.index < run->maxHelpers &&
                             run->Work(self.index + 1, (self.index + 1) % run->shares);
            // The last touch of the run: once no helper looks at its slot its caller may return.
            self.looking.store(0, std::memory_order_seq_cst);
            if (self.waiters.load(std::memory_order_seq_cst) > 0) {
                self.looking.notify_all();
            }
            if (ran) {
                return true;
            }
        }
        return false;
    }

    std::array<Slot, Slots> _slots;
    // Sized once, before any helper starts.
    std::vector<Helper> _helpers;
    std::atomic<std::uint32_t> _epoch{0};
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
    if (helpers == 0) {
        SeatScope taken(0);
        for (std::size_t batch = 0; batch < batches; ++batch) {
            RunOneBatch(body, call, count, batchSize, seed, batch);
        }
        return;
    }

    BatchRun run(body, call, count, batchSize, batches, seed, helpers);
    BatchHelpers& pool = BatchHelpers::Instance();
    const std::size_t slot = pool.Publish(run);
    run.Work(0, 0);
    if (slot != BatchHelpers::NoSlot) {
        // Every batch is claimed; helpers still inside one finish it first.
        pool.Withdraw(slot);
    }
    std::lock_guard lock(run.mutex);
    if (run.error) {
        std::rethrow_exception(run.error);
    }
}

}  // namespace platform::detail

namespace platform {

std::size_t CurrentBatchSeat() {
    return detail::tSeat;
}

std::size_t BatchSeats() {
    return detail::BatchHelperCount() + 1;
}

}  // namespace platform
