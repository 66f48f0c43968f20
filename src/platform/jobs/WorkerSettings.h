// The one worker pool behind ParallelFor and RunOnWorker, and its settings.
//
// Both run on one oneTBB set-up: a batch arena where ParallelFor's helpers
// run, ahead of everything else, and a long-task arena where worker tasks run
// (bot searches), at most longTaskConcurrency at once, so a frame's parallel
// batch keeps its cores while long tasks run. Further tasks wait their turn.
// The pool is built at its first use with the default settings unless
// ConfigureWorkers came first.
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
