// Runs one bot search on the worker pool and hands its result back on the main thread as a task,
// polled or on a fixed frame as BotSearchTiming says. The search gets the worker thread's scratch
// set and must return a command that no longer refers to it (BotCommand::Detached). A cancelled
// token ends the task canceled; an error inside the search faults it.
#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "bots/logic/BotSearch.h"
#include "bots/logic/BotSearchScratch.h"
#include "bots/logic/BotSearchTiming.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/async/RunOnWorker.h"
#include "platform/async/Task.h"

namespace brevok::Bots {

class BotSearchRunner {
public:
    // search: BotCalculationResult (BotSearchScratch&), called on a worker thread.
    template <class Search>
    static platform::Task<BotCalculationResult> Run(const BotSearchTiming& timing, Search search,
                                                    platform::CancellationToken token) {
        if (!timing.IsFixedFrames) {
            return platform::RunOnWorker(
                [search = std::move(search)]() mutable {
                    BotSearchScratch& scratch = BotSearchScratch::ForThisThread();
                    scratch.Reset();
                    return search(scratch);
                },
                std::move(token));
        }
        auto job = std::make_shared<Job>();
        platform::RunOnWorker([job, search = std::move(search)]() mutable {
            BotSearchScratch& scratch = BotSearchScratch::ForThisThread();
            scratch.Reset();
            std::optional<BotCalculationResult> result;
            std::exception_ptr error;
            try {
                result = search(scratch);
            } catch (...) {
                error = std::current_exception();
            }
            {
                std::lock_guard lock(job->Mutex);
                job->Result = result;
                job->Error = error;
                job->Done = true;
            }
            job->Finished.notify_all();
        }).Forget();
        return WaitFixedFrames(std::move(job), std::move(token));
    }

private:
    struct Job {
        std::mutex Mutex;
        std::condition_variable Finished;
        bool Done = false;
        std::optional<BotCalculationResult> Result;
        std::exception_ptr Error;
    };

    static platform::Task<BotCalculationResult> WaitFixedFrames(std::shared_ptr<Job> job,
                                                                platform::CancellationToken token);
};

}  // namespace brevok::Bots
