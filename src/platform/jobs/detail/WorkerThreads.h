// The oneTBB side of the worker pool (see WorkerSettings.h), and the one rule
// for handing TBB work: what we enqueue is a plain function with no data; it
// finds its work through our own mutex-guarded structures. The Debian oneTBB
// is not built for ThreadSanitizer, so its task handoff is invisible to it;
// keeping our data out of TBB's task objects keeps every handoff we make
// checkable.
#pragma once

#include <cstddef>

namespace platform::detail {

using WorkerEntry = void (*)() noexcept;

// Threads that may help a parallel batch beside its caller: at least 1.
std::size_t BatchHelperCount();
// Runs entry on a batch thread, ahead of long tasks.
void EnqueueBatchHelper(WorkerEntry entry);
// Runs entry in the long-task arena, at most longTaskConcurrency at once.
void EnqueueLongTask(WorkerEntry entry);

}  // namespace platform::detail
