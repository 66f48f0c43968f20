// The one worker pool behind ParallelFor and RunOnWorker, and its settings.
//
// ParallelFor has threads - 1 helper threads of its own, started at its first
// call with work for them, that sleep between calls (a call allocates nothing
// and wakes the helpers it has work for); worker tasks (bot searches) run in a
// oneTBB long-task arena, at most longTaskConcurrency at once. Further tasks
// wait their turn. The pool is built at its first use with the default
// settings unless ConfigureWorkers came first. A oneTBB
// max_allowed_parallelism below threads, while in force, also caps the
// threads that work on one ParallelFor call.
#pragma once

namespace platform {

struct WorkerSettings {
    // Threads that run work, the caller's included; 0: one per core.
    int threads = 0;
    // Worker tasks that run at once; 0: threads minus two, at least one.
    int longTaskConcurrency = 0;
};

// Sets the pool up before its first use. False once the pool runs with other
// settings (they stay as they were).
bool ConfigureWorkers(const WorkerSettings& settings);
// The settings in force, resolved: no zeros.
[[nodiscard]] WorkerSettings CurrentWorkerSettings();

}  // namespace platform
