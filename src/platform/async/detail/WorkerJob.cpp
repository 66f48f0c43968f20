/*
 * Writes one error line with the peak and the limit in bytes; the job's own outcome is delivered
 * regardless.
 */
#include "platform/async/detail/WorkerJob.h"

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace platform::detail {

void ReportBudgetOverrun(const MemoryBudget& budget) {
    Log::Error("RunOnWorker", "Complete",
               fmt::format("a worker task used {} bytes at its peak, over its budget of {}", budget.Peak(),
                           budget.Limit()));
}

}  // namespace platform::detail
