// The scheduler's internal entry points, for the module's awaiters only.
#pragma once

#include <coroutine>
#include <memory>

#include "platform/async/TaskScheduler.h"

namespace platform::detail {

struct SchedulerAccess {
    static void Schedule(TaskScheduler& scheduler, std::coroutine_handle<> handle) {
        scheduler.Schedule(handle);
    }
    static void AddWaiter(TaskScheduler& scheduler, FrameWaiter& waiter) { scheduler.AddWaiter(waiter); }
    // Hands a job to the current scheduler's workers; aborts when there is none.
    static void SubmitWorker(std::unique_ptr<WorkerJobBase> job);
    static Clock& GetClock(TaskScheduler& scheduler) { return scheduler.Loop().GetClock(); }
};

}  // namespace platform::detail
