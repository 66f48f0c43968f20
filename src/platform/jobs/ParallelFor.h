// ParallelFor: splits an index range into batches and runs them on the worker
// pool's batch threads (see WorkerSettings.h), the calling thread included; it
// returns when every batch has run. Each thread starts on a share of the
// batches of its own and then helps with the others' shares, claiming batches
// one at a time, so uneven batches balance out; once all are claimed the
// caller waits (a short spin, then blocking) until the helpers still in one
// have left. A call allocates nothing once the helper threads have started.
//
// Randomness is handed in: a call with work takes one draw from the caller's
// Random::ForThisThread(), and each batch runs with a generator seeded from
// that draw and the batch's number, so Random::ForThisThread() inside fn gives
// the same numbers whichever thread runs the batch and however many there are.
//
// Batches are aligned: fn(begin, end) gets [k * batchSize, min(count, (k + 1) *
// batchSize)) for each k, exactly once, in no set order and possibly at the
// same time, so fn must only write what its own range owns. A range of one
// batch runs inline on the caller. An exception from fn stops the batches not started yet
// and is rethrown here, in the caller.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace platform {

inline constexpr std::size_t DefaultBatchSize = 64;

namespace detail {
using BatchCall = void (*)(void* body, std::size_t begin, std::size_t end);
void ParallelForBatches(std::size_t count, std::size_t batchSize, void* body, BatchCall call);
}  // namespace detail

// The calling thread's seat in the call whose batch it runs: 0 for the caller, and for each helper
// a number of its own below BatchSeats(), so batches of one call that run at once never share a
// seat; 0 outside any call. A body may keep scratch per seat without a lock.
std::size_t CurrentBatchSeat();
// The seats a call can have: one for the caller and one per helper thread.
std::size_t BatchSeats();

// A batchSize of 0 counts as 1.
template <class F>
void ParallelFor(std::size_t count, std::size_t batchSize, F&& fn) {
    using Body = std::remove_reference_t<F>;
    detail::BatchCall call = [](void* body, std::size_t begin, std::size_t end) {
        (*static_cast<Body*>(body))(begin, end);
    };
    detail::ParallelForBatches(count, batchSize,
                               const_cast<void*>(static_cast<const void*>(std::addressof(fn))), call);
}

template <class F>
void ParallelFor(std::size_t count, F&& fn) {
    ParallelFor(count, DefaultBatchSize, std::forward<F>(fn));
}

}  // namespace platform
