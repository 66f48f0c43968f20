// One battle-style batch over 10,000 fighters held in a SoaBuffer: steer each
// towards its target and move it. The reference runs the same loop on one
// thread; ours runs it through ParallelFor in batches of 64.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>

#include "platform/core/Random.h"
#include "platform/jobs/Jobs.h"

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

void Steer(Fighters& fighters, std::size_t begin, std::size_t end) {
    auto positions = fighters.Column<Position>();
    auto velocities = fighters.Column<Velocity>();
    auto targets = fighters.Column<Target>();
    for (std::size_t i = begin; i < end; ++i) {
        float dx = targets[i].x - positions[i].x;
        float dy = targets[i].y - positions[i].y;
        float length = std::sqrt(dx * dx + dy * dy) + 1e-4f;
        float wantX = dx / length * Speed;
        float wantY = dy / length * Speed;
        velocities[i].x += (wantX - velocities[i].x) * 0.1f;
        velocities[i].y += (wantY - velocities[i].y) * 0.1f;
        float angle = std::atan2(velocities[i].y, velocities[i].x);
        positions[i].x += std::cos(angle) * Speed * Dt;
        positions[i].y += std::sin(angle) * Speed * Dt;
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

}  // namespace
