// How many TBB worker threads our tasks may use, and the one rule for handing
// them work: a TBB task we enqueue carries no data (an empty closure); it finds
// its work through our own mutex-guarded structures. The Debian oneTBB is not
// built for ThreadSanitizer, so its task handoff is invisible to it; keeping
// our data out of TBB's task objects keeps every handoff we make checkable.
#pragma once

#include <cstddef>

namespace platform::detail {

// All cores but the caller's: at least 1.
std::size_t WorkerThreadCount();

}  // namespace platform::detail
