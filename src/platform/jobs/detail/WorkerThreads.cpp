#include "platform/jobs/detail/WorkerThreads.h"

#include <algorithm>

#include <oneapi/tbb/info.h>

namespace platform::detail {

std::size_t WorkerThreadCount() {
    static const std::size_t count =
        static_cast<std::size_t>(std::max(2, tbb::info::default_concurrency()) - 1);
    return count;
}

}  // namespace platform::detail

#if defined(__SANITIZE_THREAD__)
// TBB's own task objects are built on one thread and run and freed on another
// through the uninstrumented library. Only reports whose top frame is inside
// those objects are silenced; a race in our code still shows.
extern "C" const char* __tsan_default_suppressions() {
    return "race_top:tbb::detail::d1::enqueue_task\n"
           "race_top:tbb::detail::d1::small_object_allocator::delete_object\n";
}
#endif
