// The fighters' movement step on the worker pool against the plain loop one would write instead, at
// 1,000, 10,000 and 20,000 fighters. Ours: FighterMovementSystem::MoveStore over the fighter store
// on one thread and on 8 (the caller's included). The reference: the same arithmetic and writes
// over plain arrays in one loop on one thread, and that same loop split over the same pool on 8
// threads, which shows how far the pool itself can take this work. The scenes are built once per
// size and shared: fighters fly towards points so far away that no run brings one there.
#include <benchmark/benchmark.h>
#include <oneapi/tbb/global_control.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterStore.h"
#include "battle/movement/FighterMovementJobs.h"
#include "battle/movement/FighterMovementSystem.h"
#include "battle/stats/CachedStat.h"
#include "platform/jobs/ParallelFor.h"

namespace {

using namespace brevok::Gameplays;

constexpr float StepLength = 1.0f / 60.0f;

// Fighters in play in a fighter store, each with its own speed cell, flying from a square towards
// far points; the same state in plain arrays for the reference.
struct MovingFighters {
    explicit MovingFighters(std::size_t count) {
        std::mt19937 random(11);
        std::uniform_real_distribution<float> coordinate(0.0f, 200.0f);
        store.Reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            auto& fighter = fighters.emplace_back(std::make_unique<Fighter>(0.2f));
            speeds.emplace_back(std::make_unique<CachedStat>(1.0f + static_cast<float>(i % 7) * 0.1f));
            const glm::vec2 start{coordinate(random), coordinate(random)};
            const glm::vec2 far{coordinate(random) * 100.0f - 10000.0f,
                                coordinate(random) * 100.0f - 10000.0f};
            const glm::vec2 path[] = {start, far, start};
            fighter->SetPositionAndRotation(start, coordinate(random) * 1.8f - 180.0f);
            fighter->Initialize(app::PlayerType::Player, 1, nullptr, path, speeds.back().get());
            fighter->SetCurrentPathPointIndex(1);
            fighter->Activate();
            const std::size_t row = store.PushBack(nullptr, app::PlayerType::Player, {}, 0.0f, {}, 0.0f, 0.0f,
                                                   0, 0, 0, {}, 0, {}, 0.0f);
            fighter->AttachToRow(store, row);
        }
        positions.resize(count);
        rotations.resize(count);
        destinations.resize(count);
        linearSpeeds.resize(count);
        radii.resize(count);
        reached.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            const Fighter& fighter = *fighters[i];
            positions[i] = fighter.Position2D();
            rotations[i] = fighter.RotationZ();
            destinations[i] = fighter.Waypoint();
            linearSpeeds[i] = fighter.Data().SpeedStat->Value();
            radii[i] = fighter.Data().CollisionRadius;
        }
    }
    ~MovingFighters() {
        for (auto& fighter : fighters) {
            fighter->DetachFromRow();
        }
    }
    MovingFighters(const MovingFighters&) = delete;
    MovingFighters& operator=(const MovingFighters&) = delete;

    std::vector<std::unique_ptr<Fighter>> fighters;
    std::vector<std::unique_ptr<CachedStat>> speeds;
    FighterStore store;

    std::vector<glm::vec2> positions;
    std::vector<float> rotations;
    std::vector<glm::vec2> destinations;
    std::vector<float> linearSpeeds;
    std::vector<float> radii;
    std::vector<std::uint8_t> reached;
};

MovingFighters& Scene(std::size_t count) {
    static std::map<std::size_t, std::unique_ptr<MovingFighters>> scenes;
    auto& scene = scenes[count];
    if (!scene) {
        scene = std::make_unique<MovingFighters>(count);
    }
    return *scene;
}

// Caps the pool at range(1) threads, the caller's included.
std::optional<tbb::global_control> Threads(const benchmark::State& state) {
    std::optional<tbb::global_control> threads;
    threads.emplace(tbb::global_control::max_allowed_parallelism, static_cast<std::size_t>(state.range(1)));
    return threads;
}

void Sizes(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"fighters", "threads"})
        ->ArgsProduct({{1000, 10000, 20000}, {1, 8}})
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);
}

// The movement step as the game runs it: both jobs over the fighter store on the worker pool; the
// store's position and heading are the fighters' own, so the jobs' writes are the results.
void BM_FighterMovementStep_ours(benchmark::State& state) {
    MovingFighters& scene = Scene(static_cast<std::size_t>(state.range(0)));
    const auto threads = Threads(state);
    for (auto _ : state) {
        FighterMovementSystem::MoveStore(scene.store, false, StepLength);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(scene.fighters.front()->Position2D());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FighterMovementStep_ours)->Name("BM_FighterMovementStep/ours")->Apply(Sizes);

// What one would write instead: the same arithmetic and the same writes (positions and headings in
// place, an arrival flag) over plain arrays in one loop, on one thread or split over the pool.
void MovePlain(MovingFighters& scene, std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
        const glm::vec2 position = scene.positions[i];
        const float rotation = scene.rotations[i];
        const glm::vec2 toWaypoint = scene.destinations[i] - position;
        const float lengthSquared = glm::dot(toWaypoint, toWaypoint);
        const float length = std::sqrt(lengthSquared);
        const glm::vec2 direction =
            lengthSquared > std::numeric_limits<float>::min() ? toWaypoint / length : glm::vec2(0.0f);
        const float wanted = std::atan2(direction.y, direction.x) * FighterMovementJobs::RadiansToDegrees;
        const float move = std::min(scene.linearSpeeds[i] * StepLength, length);
        scene.reached[i] = length <= scene.radii[i] * 2.5f ? 1 : 0;
        scene.positions[i] = position + direction * move;
        scene.rotations[i] =
            rotation + FighterMovementJobs::ShortestAngle(rotation, wanted) * (10.0f * StepLength);
    }
}

void BM_FighterMovementStep_reference(benchmark::State& state) {
    MovingFighters& scene = Scene(static_cast<std::size_t>(state.range(0)));
    const std::size_t count = scene.positions.size();
    const auto threads = Threads(state);
    for (auto _ : state) {
        if (state.range(1) == 1) {
            MovePlain(scene, 0, count);
        } else {
            platform::ParallelFor(
                count,
                platform::WorkSize{FighterMovementSystem::BatchGrain, FighterMovementSystem::RowNanoseconds},
                [&scene](std::size_t begin, std::size_t end) { MovePlain(scene, begin, end); });
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(scene.reached.data());
    benchmark::DoNotOptimize(scene.positions.data());
    benchmark::DoNotOptimize(scene.rotations.data());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FighterMovementStep_reference)->Name("BM_FighterMovementStep/reference")->Apply(Sizes);

}  // namespace
