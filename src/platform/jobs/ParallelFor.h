// ParallelFor: splits an index range into batches and runs them on the worker
// pool's batch threads (see WorkerSettings.h), the calling thread included; it
// returns when every batch has run. Threads claim runs of consecutive batches
// from one counter, large runs first and smaller ones as the range runs out,
// so uneven batches and late helpers balance out. Helpers sleep while there
// is no work; a call wakes as many as its work is worth. Once every batch is
// claimed the caller waits, a very short spin and then blocking, until the
// helpers still in one have left. A call allocates nothing once the helper
// threads have started.
//
// Randomness is handed in: a call with work takes one draw from the caller's
// Random::ForThisThread(), and each batch runs with a generator seeded from
// that draw and the batch's number, so Random::ForThisThread() inside fn gives
// the same numbers whichever thread runs the batch and however many there are.
//
// Fixed batches: fn(begin, end) gets [k * batchSize, min(count, (k + 1) *
// batchSize)) for each k, exactly once, in no set order and possibly at the
// same time, so fn must only write what its own range owns. A range of one
// batch runs inline on the caller.
//
// Sized batches (a WorkSize instead of a batch size): the pool picks the
// batches, a few per thread that takes part and none cheaper than a few
// microseconds, and runs the whole range inline when it is worth less than
// waking a helper. Each batch is a whole number of grains, [k * grain, ...),
// the last one ending at count; the split depends on count, the WorkSize and
// the threads allowed, never on timing, and a batch draws from the seed of its
// first grain. For bodies whose results do not depend on where the batches
// end. An exception from fn stops the batches not started yet and is rethrown
// here, in the caller.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace platform {

inline constexpr std::size_t DefaultBatchSize = 64;

// How a sized ParallelFor may split its range.
struct WorkSize {
    // Batch bounds are multiples of it (but the range's end); 0 counts as 1.
    std::size_t grain = 1;
    // Rough cost of one item in nanoseconds on a desktop core (a phone's is 3 to 5 times that); 0
    // when unknown: the range is then split as if every grain were worth a batch.
    double itemNanoseconds = 0.0;
};

namespace detail {
using BatchCall = void (*)(void* body, std::size_t begin, std::size_t end);
void ParallelForBatches(std::size_t count, std::size_t batchSize, void* body, BatchCall call);
void ParallelForSized(std::size_t count, const WorkSize& size, void* body, BatchCall call);

template <class Body>
void CallBody(void* body, std::size_t begin, std::size_t end) {
    (*static_cast<Body*>(body))(begin, end);
}
template <class F>
void* BodyAddress(F& fn) {
    return const_cast<void*>(static_cast<const void*>(std::addressof(fn)));
}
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
    detail::ParallelForBatches(count, batchSize, detail::BodyAddress(fn),
                               &detail::CallBody<std::remove_reference_t<F>>);
}

template <class F>
void ParallelFor(std::size_t count, F&& fn) {
    ParallelFor(count, DefaultBatchSize, std::forward<F>(fn));
}

// Batches the pool sizes to the work (see above).
template <class F>
void ParallelFor(std::size_t count, const WorkSize& size, F&& fn) {
    detail::ParallelForSized(count, size, detail::BodyAddress(fn),
                             &detail::CallBody<std::remove_reference_t<F>>);
}

}  // namespace platform
