#include "platform/jobs/ParallelFor.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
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

// Work figures of sized calls, in desktop nanoseconds. Waking a sleeping helper and waiting for it
// costs the caller several microseconds, so a call worth less than InlineWork runs on the caller
// alone, each thread that takes part gets at least ShareWork and no batch is cheaper than
// BatchWork (a claim then costs little beside it).
constexpr double InlineWork = 12'000.0;
constexpr double ShareWork = 8'000.0;
constexpr double BatchWork = 3'000.0;

// How long a caller whose batches are all claimed looks for the last helpers before it blocks:
// about one small batch, which a helper is usually finishing; blocking costs a wake-up on each side.
constexpr auto CallerSpinTime = std::chrono::microseconds(4);

inline void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

// Spins until done() holds or CallerSpinTime has passed; true when done() held.
template <class Done>
bool SpinBriefly(Done&& done) {
    const auto until = std::chrono::steady_clock::now() + CallerSpinTime;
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

// How a call is cut: grains of grain items (the last may be short); a claim takes whole grains.
struct Split {
    std::size_t count = 0;
    std::size_t grain = 1;
    std::size_t grains = 0;
    // Threads that take part, the caller's included; 1 runs everything inline.
    std::size_t threads = 1;
    // The fewest grains a claim takes.
    std::size_t minClaim = 1;
    // Sized calls run a claim as one batch; fixed ones run each of its grains as a batch.
    bool merge = false;
};

// A batch draws from the call's seed and its first grain's number: the same stream whichever thread
// runs it.
void RunRange(void* body, BatchCall call, const Split& split, std::uint64_t seed, std::size_t first,
              std::size_t last) {
    RandomScope random(Random::DeriveSeed(seed, static_cast<std::uint64_t>(first)));
    call(body, first * split.grain, std::min(split.count, last * split.grain));
}

void RunGrains(void* body, BatchCall call, const Split& split, std::uint64_t seed, std::size_t first,
               std::size_t last) {
    if (split.merge) {
        RunRange(body, call, split, seed, first, last);
        return;
    }
    for (std::size_t grain = first; grain < last; ++grain) {
        RunRange(body, call, split, seed, grain, grain + 1);
    }
}

// One ParallelFor call. The caller waits for helpers to leave before the call's stack frame goes
// away.
struct BatchRun {
    BatchRun(void* body, BatchCall call, const Split& split, std::uint64_t seed)
        : body(body), call(call), split(split), seed(seed), maxHelpers(split.threads - 1) {}

    void* body;
    BatchCall call;
    Split split;
    std::uint64_t seed;
    // Helpers that may join beside the caller.
    std::size_t maxHelpers;
    // The first grain not claimed yet. Claims shrink as the range runs out (a share of what is
    // left), so a late or slow thread holds little of the rest and the claims stay few.
    alignas(64) std::atomic<std::size_t> next{0};
    alignas(64) std::mutex mutex;
    // Guarded by mutex.
    std::exception_ptr error;

    // Claims [first, last) of the grains left; false when none is. The claims depend only on where
    // the range stands, so a split is the same on every run.
    bool Claim(std::size_t& first, std::size_t& last) noexcept {
        std::size_t at = next.load(std::memory_order_relaxed);
        const std::size_t parts = 2 * split.threads;
        while (at < split.grains) {
            const std::size_t left = split.grains - at;
            const std::size_t take = std::min(left, std::max(split.minClaim, (left + parts - 1) / parts));
            if (next.compare_exchange_weak(at, at + take, std::memory_order_relaxed)) {
                first = at;
                last = at + take;
                return true;
            }
        }
        return false;
    }

    // Runs claims in seat until none is left; false when it found none.
    bool Work(std::size_t seat) noexcept {
        SeatScope taken(seat);
        bool ran = false;
        std::size_t first = 0;
        std::size_t last = 0;
        while (Claim(first, last)) {
            ran = true;
            try {
                RunGrains(body, call, split, seed, first, last);
            } catch (...) {
                Stop();
            }
        }
        return ran;
    }

    // Keeps the first exception and leaves the grains not claimed yet unrun.
    void Stop() noexcept {
        {
            std::lock_guard lock(mutex);
            if (!error) {
                error = std::current_exception();
            }
        }
        next.store(split.grains, std::memory_order_relaxed);
    }
};

// The batch threads: started once, they sleep until a run is published and help it; nothing is
// allocated per call. Never destroyed: a helper may still be waiting while the process exits.
//
// No lock is taken: a dozen helpers answering each call would queue on it longer than short
// batches take to run. A run is published in a slot. A helper names the slot it looks at in a
// word of its own before it reads the run there, and a caller empties its slot before it waits
// until no helper names it, so no helper reaches a run whose call has returned.
//
// Wake-ups go down a tree: the caller wakes helpers 0 and 1, and helper i, once it joins, wakes 2i+2
// and 2i+3 (each only for a run with seats for it), so no thread makes more than two wake calls
// before it starts working. A helper found awake (busy elsewhere) has its children woken instead.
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
        const std::size_t limit = std::min(run.maxHelpers, _helpers.size());
        Wake(0, limit);
        Wake(1, limit);
        return slot;
    }

    // Returns once no helper is inside the slot's run and none can reach it: a very short spin,
    // then blocking. Until then the slot stays closed, so no other run takes it while a helper that
    // still names it is inside this one (a batch that calls in again would otherwise wait for
    // itself).
    void Withdraw(std::size_t slot) {
        _slots[slot].run.store(Closed(), std::memory_order_seq_cst);
        const std::uint32_t mark = static_cast<std::uint32_t>(slot) + 1;
        for (Helper& helper : _helpers) {
            const auto gone = [&helper, mark] {
                return helper.looking.load(std::memory_order_seq_cst) != mark;
            };
            if (gone() || SpinBriefly(gone)) {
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

    // Wakes helper i if it sleeps, else (it is busy, or about to look) the ones it would wake.
    void Wake(std::size_t i, std::size_t limit) {
        if (i >= limit) {
            return;
        }
        Helper& helper = _helpers[i];
        if (helper.sleeping.load(std::memory_order_seq_cst) != 0) {
            helper.wake.fetch_add(1, std::memory_order_seq_cst);
            helper.wake.notify_one();
            return;
        }
        Wake(2 * i + 2, limit);
        Wake(2 * i + 3, limit);
    }

    [[noreturn]] void Loop(Helper& self) noexcept {
        for (;;) {
            const std::uint32_t seen = _epoch.load(std::memory_order_seq_cst);
            if (HelpOne(self)) {
                continue;
            }
            // Nothing to do: sleep at once rather than spin, so an idle pool takes no core from
            // the main thread's serial work.
            const std::uint32_t woken = self.wake.load(std::memory_order_seq_cst);
            self.sleeping.store(1, std::memory_order_seq_cst);
            // A publish after the flag was set sees it and bumps wake; one before it changed the epoch.
            if (_epoch.load(std::memory_order_seq_cst) == seen) {
                self.wake.wait(woken, std::memory_order_seq_cst);
            }
            self.sleeping.store(0, std::memory_order_seq_cst);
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
            bool ran = false;
            if (run != nullptr && run != Closed() && self.index < run->maxHelpers) {
                const std::size_t limit = std::min(run->maxHelpers, _helpers.size());
                Wake(2 * self.index + 2, limit);
                Wake(2 * self.index + 3, limit);
                ran = run->Work(self.index + 1);
            }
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

void Run(const Split& split, void* body, BatchCall call) {
    if (split.count == 0) {
        return;
    }
    const std::uint64_t seed = Random::ForThisThread().NextU64();
    if (split.threads <= 1) {
        SeatScope taken(0);
        RunGrains(body, call, split, seed, 0, split.grains);
        return;
    }

    BatchRun run(body, call, split, seed);
    BatchHelpers& pool = BatchHelpers::Instance();
    const std::size_t slot = pool.Publish(run);
    run.Work(0);
    if (slot != BatchHelpers::NoSlot) {
        // Every grain is claimed; helpers still inside a batch finish it first.
        pool.Withdraw(slot);
    }
    std::lock_guard lock(run.mutex);
    if (run.error) {
        std::rethrow_exception(run.error);
    }
}

std::size_t CeilDiv(std::size_t a, std::size_t b) {
    return (a + b - 1) / b;
}

}  // namespace

void ParallelForBatches(std::size_t count, std::size_t batchSize, void* body, BatchCall call) {
    Split split;
    split.count = count;
    split.grain = std::max<std::size_t>(batchSize, 1);
    split.grains = CeilDiv(count, split.grain);
    if (split.grains > 1) {
        split.threads = 1 + std::min(split.grains - 1, BatchHelperLimit());
    }
    Run(split, body, call);
}

void ParallelForSized(std::size_t count, const WorkSize& size, void* body, BatchCall call) {
    Split split;
    split.count = count;
    split.grain = std::max<std::size_t>(size.grain, 1);
    split.grains = CeilDiv(count, split.grain);
    split.merge = true;
    std::size_t threads = split.grains;
    if (size.itemNanoseconds > 0.0) {
        const double work = static_cast<double>(count) * size.itemNanoseconds;
        const double grainWork = static_cast<double>(split.grain) * size.itemNanoseconds;
        threads = work < InlineWork ? 1 : std::min(threads, static_cast<std::size_t>(work / ShareWork));
        split.minClaim = std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(BatchWork / grainWork)));
    }
    if (threads > 1) {
        split.threads = 1 + std::min(threads - 1, BatchHelperLimit());
    }
    Run(split, body, call);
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
