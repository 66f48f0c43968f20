// WorkerContext: what a RunOnWorker function may take as its argument: the
// generator its caller handed it, its memory budget and its cancellation
// token. Valid while the function runs, on the worker thread that runs it.
#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/core/Random.h"
#include "platform/jobs/MemoryBudget.h"

namespace platform {

class WorkerContext {
public:
    WorkerContext(Random& generator, MemoryBudget& budget, const CancellationToken& token)
        : _generator(generator), _budget(budget), _token(token) {}
    WorkerContext(const WorkerContext&) = delete;
    WorkerContext& operator=(const WorkerContext&) = delete;

    // Seeded from the caller's draw when the task was started; the same one
    // Random::ForThisThread() returns inside the function.
    [[nodiscard]] Random& Generator() { return _generator; }
    // The task's budget: unlimited unless WorkerOptions gave it one.
    [[nodiscard]] MemoryBudget& Budget() { return _budget; }
    [[nodiscard]] const CancellationToken& Token() const { return _token; }

private:
    Random& _generator;
    MemoryBudget& _budget;
    const CancellationToken& _token;
};

// How to run one worker function.
struct WorkerOptions {
    // Bytes of scratch memory the function may charge; 0: no limit.
    std::size_t memoryBudget = 0;
};

}  // namespace platform
