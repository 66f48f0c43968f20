// The oneTBB side of the worker pool (see WorkerSettings.h), and the one rule
// for handing TBB work: what we enqueue is a plain function with no data; it
// finds its work through our own mutex-guarded structures. The Debian oneTBB
// is not built for ThreadSanitizer, so its task handoff is invisible to it;
// keeping our data out of TBB's task objects keeps every handoff we make
// checkable. ParallelFor's helpers are our own threads (see ParallelFor.cpp);
// only their number comes from here.
#pragma once

#include <cstddef>

namespace platform::detail {

using WorkerEntry = void (*)() noexcept;

// Threads that help parallel batches beside their callers: at least 1.
std::size_t BatchHelperCount();
// Helpers one call may use now: BatchHelperCount, or fewer while a oneTBB
// max_allowed_parallelism below the pool's is in force (a test or benchmark
// that limits the cores); 0 when that limit is 1.
std::size_t BatchHelperLimit();
// Runs entry in the long-task arena, at most longTaskConcurrency at once.
void EnqueueLongTask(WorkerEntry entry);

}  // namespace platform::detail
