#include "platform/jobs/detail/WorkerThreads.h"

#include <algorithm>
#include <mutex>

#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/info.h>
#include <oneapi/tbb/task_arena.h>

#include "platform/jobs/WorkerSettings.h"

namespace platform {
namespace {

WorkerSettings Resolve(WorkerSettings settings) {
    if (settings.threads <= 0) {
        settings.threads = std::max(1, tbb::info::default_concurrency());
    }
    // Two threads at the least: one caller and one worker.
    settings.threads = std::max(2, settings.threads);
    if (settings.longTaskConcurrency <= 0) {
        settings.longTaskConcurrency = settings.threads - 2;
    }
    settings.longTaskConcurrency = std::clamp(settings.longTaskConcurrency, 1, settings.threads - 1);
    return settings;
}

// Never destroyed: a worker may still be finishing while the process exits.
struct Pool {
    explicit Pool(const WorkerSettings& resolved)
        : settings(resolved),
          parallelism(tbb::global_control::max_allowed_parallelism,
                      static_cast<std::size_t>(resolved.threads)),
          // No slot for a caller: the main thread never runs a long task itself.
          longTasks(resolved.longTaskConcurrency, 0, tbb::task_arena::priority::normal) {}

    WorkerSettings settings;
    tbb::global_control parallelism;
    tbb::task_arena longTasks;
};

struct PoolHolder {
    std::mutex mutex;
    WorkerSettings requested;
    Pool* pool = nullptr;

    static PoolHolder& Instance() {
        static PoolHolder& holder = *new PoolHolder();
        return holder;
    }
};

Pool& ThePool() {
    // Built once, under the mutex; read-only afterwards.
    static Pool& pool = []() -> Pool& {
        PoolHolder& holder = PoolHolder::Instance();
        std::lock_guard lock(holder.mutex);
        holder.pool = new Pool(Resolve(holder.requested));
        return *holder.pool;
    }();
    return pool;
}

}  // namespace

bool ConfigureWorkers(const WorkerSettings& settings) {
    PoolHolder& holder = PoolHolder::Instance();
    std::lock_guard lock(holder.mutex);
    if (holder.pool != nullptr) {
        const WorkerSettings wanted = Resolve(settings);
        return wanted.threads == holder.pool->settings.threads &&
               wanted.longTaskConcurrency == holder.pool->settings.longTaskConcurrency;
    }
    holder.requested = settings;
    return true;
}

WorkerSettings CurrentWorkerSettings() {
    return ThePool().settings;
}

namespace detail {

std::size_t BatchHelperCount() {
    return static_cast<std::size_t>(ThePool().settings.threads - 1);
}

std::size_t BatchHelperLimit() {
    const std::size_t helpers = BatchHelperCount();
    const std::size_t allowed =
        tbb::global_control::active_value(tbb::global_control::max_allowed_parallelism);
    return std::min(helpers, allowed > 0 ? allowed - 1 : 0);
}

void EnqueueLongTask(WorkerEntry entry) {
    ThePool().longTasks.enqueue(entry);
}

}  // namespace detail
}  // namespace platform

#if defined(__SANITIZE_THREAD__)
// TBB's own task objects are built on one thread and run and freed on another
// through the uninstrumented library. Only reports whose top frame is inside
// those objects are silenced; a race in our code still shows.
extern "C" const char* __tsan_default_suppressions() {
    return "race_top:tbb::detail::d1::enqueue_task\n"
           "race_top:tbb::detail::d1::small_object_allocator::delete_object\n";
}
#endif
