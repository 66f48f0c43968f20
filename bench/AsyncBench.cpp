// Task creation and resumption: coroutines that await NextFrame and are
// resumed by the scheduler's tick. The reference posts one plain callback per
// item to the frame loop, the cheapest hand-written "run this next frame".
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/async/Async.h"
#include "platform/core/Clock.h"
#include "platform/loop/FrameLoop.h"

namespace {

using platform::Task;

Task<> AwaitNextFrame(int& resumed) {
    co_await platform::NextFrame();
    ++resumed;
}

void TaskNextFrameOurs(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    platform::Clock clock;
    platform::FrameLoop loop(clock);
    platform::TaskScheduler scheduler(loop);
    scheduler.Install();
    std::vector<Task<>> tasks;
    tasks.reserve(count);
    int resumed = 0;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            tasks.push_back(AwaitNextFrame(resumed));
        }
        loop.Step(1.0 / 60.0);
        tasks.clear();
    }
    benchmark::DoNotOptimize(resumed);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(TaskNextFrameOurs)->Name("TaskNextFrame/ours")->Arg(1)->Arg(256);

void TaskNextFrameReference(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    platform::Clock clock;
    platform::FrameLoop loop(clock);
    int resumed = 0;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            loop.Post(
                platform::FramePhase::Update, [&resumed] { ++resumed; }, platform::LoopOrder::Tasks);
        }
        loop.Step(1.0 / 60.0);
    }
    benchmark::DoNotOptimize(resumed);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(TaskNextFrameReference)->Name("TaskNextFrame/reference")->Arg(1)->Arg(256);

}  // namespace
