#include "platform/jobs/ParallelFor.h"

#include <algorithm>

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>

namespace platform::detail {

void ParallelForBatches(std::size_t count, std::size_t batchSize, void* body, BatchCall call) {
    if (count == 0) {
        return;
    }
    batchSize = std::max<std::size_t>(batchSize, 1);
    const std::size_t batches = (count + batchSize - 1) / batchSize;
    if (batches == 1) {
        call(body, 0, count);
        return;
    }
    // Split over batch numbers, not items, so every call sees an aligned batch.
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, batches),
                      [&](const tbb::blocked_range<std::size_t>& range) {
                          for (std::size_t batch = range.begin(); batch != range.end(); ++batch) {
                              const std::size_t begin = batch * batchSize;
                              call(body, begin, std::min(count, begin + batchSize));
                          }
                      });
}

}  // namespace platform::detail
