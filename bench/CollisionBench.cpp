// The collision step's contact search (grid build and search, the game's own call) on the sparse,
// crowded and wave scenes of 1,000, 5,000 and 20,000 fighters, on one thread and on 8, against what
// one would write instead: a plain uniform grid on one thread (counting sort into cells as wide as
// the contact distance, then the nine cells around each fighter), and the all-pairs scan in parallel
// batches on 8 threads (up to 5,000 fighters: it is quadratic). Plain contacts and contacts with
// amounts, the game's default.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <glm/common.hpp>
#include <oneapi/tbb/global_control.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "battle/collisions/FighterCollisionGrid.h"
#include "battle/collisions/FighterCollisionKernels.h"
#include "battle/support/CollisionScenes.h"
#include "platform/jobs/ParallelFor.h"

namespace {

using namespace brevok::Gameplays;
using battle_testing::CollisionLayout;
using battle_testing::CollisionScene;

// A scene with the columns a step writes.
struct CollisionBenchScene {
    CollisionBenchScene(std::size_t count, CollisionLayout layout, bool withAmounts)
        : scene(count, layout), collisions(count), killers(count), outAmounts(count) {
        in = {scene.Owners, scene.Positions, scene.Radii,
              withAmounts ? std::span<const int>(scene.Amounts) : std::span<const int>()};
        out = {collisions, killers, withAmounts ? std::span<int>(outAmounts) : std::span<int>()};
    }

    CollisionScene scene;
    std::vector<std::uint8_t> collisions;
    std::vector<app::PlayerType> killers;
    std::vector<int> outAmounts;
    CollisionInput in;
    CollisionOutput out;
};

// The plain uniform grid, on one thread: cells as wide as the contact distance over the fighters'
// bounds, fighters counting-sorted into them, and each fighter tested against the fighters of its
// own cell and the eight around it, keeping the earliest enemy it overlaps.
class PlainGrid {
public:
    void Detect(const CollisionInput& in, const CollisionOutput& out) {
        const std::size_t count = in.Positions.size();
        glm::vec2 low{std::numeric_limits<float>::max()};
        glm::vec2 high{std::numeric_limits<float>::lowest()};
        float largestRadius = 0.0f;
        for (std::size_t i = 0; i < count; ++i) {
            low = glm::min(low, in.Positions[i]);
            high = glm::max(high, in.Positions[i]);
            largestRadius = std::max(largestRadius, in.Radii[i]);
        }
        const float cell = std::max(2.0f * largestRadius * 1.001f, 1.0e-3f);
        const int columns = static_cast<int>((high.x - low.x) / cell) + 1;
        const int rows = static_cast<int>((high.y - low.y) / cell) + 1;
        const auto cellX = [&](float x) { return std::clamp(static_cast<int>((x - low.x) / cell), 0, columns - 1); };
        const auto cellY = [&](float y) { return std::clamp(static_cast<int>((y - low.y) / cell), 0, rows - 1); };

        _cellStart.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows) + 1, 0);
        _cellOf.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            _cellOf[i] = cellY(in.Positions[i].y) * columns + cellX(in.Positions[i].x);
            ++_cellStart[static_cast<std::size_t>(_cellOf[i]) + 1];
        }
        for (std::size_t c = 1; c < _cellStart.size(); ++c) {
            _cellStart[c] += _cellStart[c - 1];
        }
        _next.assign(_cellStart.begin(), _cellStart.end() - 1);
        _items.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            _items[static_cast<std::size_t>(_next[static_cast<std::size_t>(_cellOf[i])]++)] = static_cast<int>(i);
        }

        for (std::size_t i = 0; i < count; ++i) {
            const int x = cellX(in.Positions[i].x);
            const int y = cellY(in.Positions[i].y);
            std::size_t first = FighterCollisionKernels::NoContact;
            for (int cy = std::max(y - 1, 0); cy <= std::min(y + 1, rows - 1); ++cy) {
                for (int cx = std::max(x - 1, 0); cx <= std::min(x + 1, columns - 1); ++cx) {
                    const auto c = static_cast<std::size_t>(cy * columns + cx);
                    for (int k = _cellStart[c]; k < _cellStart[c + 1]; ++k) {
                        const auto j = static_cast<std::size_t>(_items[static_cast<std::size_t>(k)]);
                        if (j < first && in.Owners[j] != in.Owners[i] && FighterCollisionKernels::Overlaps(in, i, j)) {
                            first = j;
                        }
                    }
                }
            }
            FighterCollisionKernels::Write(in, out, i, first);
        }
    }

private:
    std::vector<int> _cellOf;
    std::vector<int> _cellStart;
    std::vector<int> _next;
    std::vector<int> _items;
};

enum class Method { Ours, PlainGrid, AllPairs };

void RunCollisionStep(benchmark::State& state, Method method, CollisionLayout layout, bool withAmounts,
                      std::size_t count, std::size_t threads) {
    CollisionBenchScene bench(count, layout, withAmounts);
    tbb::global_control limit(tbb::global_control::max_allowed_parallelism, threads);
    FighterCollisionGrid grid;
    PlainGrid plain;
    for (auto _ : state) {
        switch (method) {
            case Method::Ours:
                grid.Detect(bench.in, bench.out);
                break;
            case Method::PlainGrid:
                plain.Detect(bench.in, bench.out);
                break;
            case Method::AllPairs:
                platform::ParallelFor(count, 64, [&bench](std::size_t begin, std::size_t end) {
                    FighterCollisionKernels::AllPairs(bench.in, bench.out, begin, end);
                });
                break;
        }
        benchmark::DoNotOptimize(bench.collisions.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
    if (method == Method::PlainGrid) {
        // The reference must find what the game finds, or the ratio means nothing.
        CollisionBenchScene ours(count, layout, withAmounts);
        grid.Detect(ours.in, ours.out);
        if (ours.collisions != bench.collisions || ours.killers != bench.killers ||
            ours.outAmounts != bench.outAmounts) {
            state.SkipWithError("the plain grid and the game's grid found different contacts");
        }
    }
}

[[maybe_unused]] const bool Registered = [] {
    for (const bool withAmounts : {false, true}) {
        for (const CollisionLayout layout : battle_testing::CollisionLayouts) {
            for (const std::size_t count : {1000, 5000, 20000}) {
                const auto add = [&](Method method, const char* name, std::size_t threads) {
                    benchmark::RegisterBenchmark(
                        fmt::format("BM_FighterCollisionStep/{}/{}/{}/fighters:{}/threads:{}",
                                    withAmounts ? "amounts" : "plain", name, battle_testing::NameOf(layout),
                                    count, threads)
                            .c_str(),
                        [=](benchmark::State& state) {
                            RunCollisionStep(state, method, layout, withAmounts, count, threads);
                        })
                        ->UseRealTime()
                        ->Unit(benchmark::kMicrosecond);
                };
                add(Method::Ours, "ours", 1);
                add(Method::Ours, "ours", 8);
                add(Method::PlainGrid, "plain-grid", 1);
                if (count <= 5000) {
                    add(Method::AllPairs, "all-pairs", 8);
                }
            }
        }
    }
    return true;
}();

}  // namespace
