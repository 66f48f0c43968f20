// Runs one bot search on the worker pool and hands its result back on the main thread as a task,
// polled or on a fixed frame as BotSearchTiming says. The search gets the worker thread's scratch
// set and must return a command that no longer refers to it (BotCommand::Detached). Every search
// runs under SEARCH_MEMORY_BUDGET, bound to the scratch set for its run: a search that would need
// more is cut to the candidates it has and logs it (BotSearchScratch). A cancelled token ends the
// task canceled; an error inside the search faults it.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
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
#include "platform/async/WorkerContext.h"
#include "platform/jobs/MemoryBudget.h"

namespace brevok::Bots {

class BotSearchRunner {
public:
    // The bytes of scratch memory one search may hold. A phone runs a search per bot at once; the
    // hardest shipped search on a 20-building stage holds well under it.
    static constexpr std::size_t SEARCH_MEMORY_BUDGET = 4u * 1024u * 1024u;

    // search: BotCalculationResult (BotSearchScratch&), called on a worker thread.
    template <class Search>
    static platform::Task<BotCalculationResult> Run(const BotSearchTiming& timing, Search search,
                                                    platform::CancellationToken token) {
        const platform::WorkerOptions options{SEARCH_MEMORY_BUDGET};
        if (!timing.IsFixedFrames) {
            return platform::RunOnWorker(
                options,
                [search = std::move(search)](platform::WorkerContext& worker) mutable {
                    const Binding binding(worker.Budget());
                    return search(binding.Scratch);
                },
                std::move(token));
        }
        auto job = std::make_shared<Job>();
        platform::RunOnWorker(options, [job,
                                        search = std::move(search)](platform::WorkerContext& worker) mutable {
            std::optional<BotCalculationResult> result;
            std::exception_ptr error;
            try {
                const Binding binding(worker.Budget());
                result = search(binding.Scratch);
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
    // The thread's scratch set under one search's budget while it lives.
    struct Binding {
        explicit Binding(platform::MemoryBudget& budget) : Scratch(BotSearchScratch::ForThisThread()) {
            Scratch.Reset(&budget);
        }
        ~Binding() { Scratch.Reset(); }
        Binding(const Binding&) = delete;
        Binding& operator=(const Binding&) = delete;

        BotSearchScratch& Scratch;
    };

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
