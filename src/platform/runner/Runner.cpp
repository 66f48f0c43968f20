#include "platform/runner/Runner.h"

#include <chrono>

#include "platform/async/TaskScheduler.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/loop/FrameLoop.h"

namespace platform {

int Run(const Options& options) {
    if (options.seed) {
        Random::SetGlobalSeed(*options.seed);
    }
    if (!options.headless) {
        Log::Info("Runner->Run: no renderer is built yet, running the headless loop");
    }
    Clock clock;
    FrameLoop loop(clock);
    // The main thread's scheduler: tasks resume in its Update tick.
    TaskScheduler scheduler(loop);
    scheduler.Install();
    auto last = std::chrono::steady_clock::now();
    std::int64_t frame = 0;
    while (!loop.QuitRequested() && (!options.frames || frame < *options.frames)) {
        double dt = 0.0;
        if (options.fixedDt) {
            dt = *options.fixedDt;
        } else {
            auto now = std::chrono::steady_clock::now();
            dt = std::chrono::duration<double>(now - last).count();
            last = now;
        }
        loop.Step(dt);
        ++frame;
    }
    return 0;
}

}  // namespace platform
