// One battle-style batch over 10,000 fighters held in a SoaBuffer: steer each
// towards its target and move it. The reference runs the same loop on one
// thread; ours runs it through ParallelFor in batches of 64, alone and while
// 4 long worker tasks (bot searches to come) keep their threads busy, and in
// batches the pool sizes from the loop's cost. The pool's helpers sleep
// between calls, so every call here pays for waking them.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstddef>
#include <thread>
#include <vector>

#include "platform/async/Async.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/jobs/Jobs.h"
#include "platform/loop/FrameLoop.h"

namespace {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
};
struct Position : Vec2 {};
struct Velocity : Vec2 {};
struct Target : Vec2 {};

constexpr std::size_t FighterCount = 10000;
constexpr float Dt = 1.0f / 60.0f;
constexpr float Speed = 3.0f;
constexpr int LongTasks = 4;
// About what Steer costs per fighter on a desktop core.
constexpr double SteerNanoseconds = 8.0;

using Fighters = platform::SoaBuffer<Position, Velocity, Target>;

Fighters MakeFighters() {
    Fighters fighters(FighterCount);
    platform::Random random(7);
    for (std::size_t i = 0; i < FighterCount; ++i) {
        fighters.PushBack({{random.Range(-50.0f, 50.0f), random.Range(-50.0f, 50.0f)}}, {},
                          {{random.Range(-50.0f, 50.0f), random.Range(-50.0f, 50.0f)}});
    }
    return fighters;
}

// Eases the velocity towards the target and moves along it at full speed.
void Steer(Fighters& fighters, std::size_t begin, std::size_t end) {
    auto positions = fighters.Column<Position>();
    auto velocities = fighters.Column<Velocity>();
    auto targets = fighters.Column<Target>();
    for (std::size_t i = begin; i < end; ++i) {
        float dx = targets[i].x - positions[i].x;
        float dy = targets[i].y - positions[i].y;
        float toTarget = Speed / (std::sqrt(dx * dx + dy * dy) + 1e-4f);
        velocities[i].x += (dx * toTarget - velocities[i].x) * 0.1f;
        velocities[i].y += (dy * toTarget - velocities[i].y) * 0.1f;
        float step =
            Speed * Dt /
            (std::sqrt(velocities[i].x * velocities[i].x + velocities[i].y * velocities[i].y) + 1e-4f);
        positions[i].x += velocities[i].x * step;
        positions[i].y += velocities[i].y * step;
    }
}

void JobsBatchReference(benchmark::State& state) {
    Fighters fighters = MakeFighters();
    for (auto _ : state) {
        Steer(fighters, 0, FighterCount);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(FighterCount));
}
BENCHMARK(JobsBatchReference)->Name("JobsBatch10k/reference");

void JobsBatchOurs(benchmark::State& state) {
    Fighters fighters = MakeFighters();
    for (auto _ : state) {
        platform::ParallelFor(
            FighterCount, [&fighters](std::size_t begin, std::size_t end) { Steer(fighters, begin, end); });
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(FighterCount));
}
BENCHMARK(JobsBatchOurs)->Name("JobsBatch10k/ours")->UseRealTime();

void JobsBatchSized(benchmark::State& state) {
    Fighters fighters = MakeFighters();
    for (auto _ : state) {
        platform::ParallelFor(
            FighterCount, platform::WorkSize{64, SteerNanoseconds},
            [&fighters](std::size_t begin, std::size_t end) { Steer(fighters, begin, end); });
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(FighterCount));
}
BENCHMARK(JobsBatchSized)->Name("JobsBatch10k/ours_sized")->UseRealTime();

// Keeps a worker thread busy until stop, as a bot search would.
double Search(const std::atomic<bool>& stop, std::atomic<int>& started) {
    ++started;
    platform::Random& random = platform::Random::ForThisThread();
    double score = 0.0;
    while (!stop.load(std::memory_order_relaxed)) {
        for (int i = 0; i < 1000; ++i) {
            score += random.Value();
        }
    }
    return score;
}

void JobsBatchBesideLongTasks(benchmark::State& state) {
    platform::Clock clock;
    platform::FrameLoop loop(clock);
    platform::TaskScheduler scheduler(loop);
    scheduler.Install();
    std::atomic<bool> stop{false};
    std::atomic<int> started{0};
    std::vector<platform::Task<double>> searches;
    for (int i = 0; i < LongTasks; ++i) {
        searches.push_back(platform::RunOnWorker([&stop, &started] { return Search(stop, started); }));
    }
    while (started.load() != LongTasks) {
        std::this_thread::yield();
    }
    Fighters fighters = MakeFighters();

    for (auto _ : state) {
        platform::ParallelFor(
            FighterCount, [&fighters](std::size_t begin, std::size_t end) { Steer(fighters, begin, end); });
        benchmark::ClobberMemory();
    }

    stop = true;
    while (scheduler.WorkerJobCount() != 0) {
        loop.Step(0.0);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(FighterCount));
}
BENCHMARK(JobsBatchBesideLongTasks)->Name("JobsBatch10k/ours_beside_4_long_tasks")->UseRealTime();

}  // namespace
