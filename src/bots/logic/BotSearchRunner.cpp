/*
 * Delivers a search result after a fixed number of frames, so its timing does not depend on how
 * fast the worker was.
 */
#include "bots/logic/BotSearchRunner.h"

#include <chrono>

namespace brevok::Bots {

platform::Task<BotCalculationResult> BotSearchRunner::WaitFixedFrames(std::shared_ptr<Job> job,
                                                                      platform::CancellationToken token) {
    for (int i = 0; i < BotSearchTiming::FIXED_RESULT_FRAMES; ++i) {
        co_await platform::NextFrame();
        token.ThrowIfCancellationRequested();
    }
    {
        // Blocks the calling thread if the search is late. The wait is cut into 5 ms slices
        // because cancelling the token does not notify the condition variable.
        std::unique_lock lock(job->Mutex);
        // A stopped battle stops waiting; the search itself stops at its next candidate.
        while (!job->Done && !token.IsCancellationRequested()) {
            job->Finished.wait_for(lock, std::chrono::milliseconds(5));
        }
    }
    token.ThrowIfCancellationRequested();
    if (job->Error) {
        std::rethrow_exception(job->Error);
    }
    co_return *job->Result;
}

}  // namespace brevok::Bots
