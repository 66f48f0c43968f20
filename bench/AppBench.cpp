// The extension library's hot helpers. The bot command search shuffles candidate lists on
// worker threads many times per decision: ours (per-thread generator, in place) against
// std::shuffle on a local engine. The A* search is meant for small grids; its figure shows
// what one 16 x 16 search costs. Saved arrays are encoded and decoded on every change.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <random>
#include <vector>

#include "app/collections/ListHelper.h"
#include "app/grid/AStarPathfinder.h"
#include "app/prefs/PrefsExtensions.h"
#include "platform/store/InMemorySettingsStore.h"

namespace {

void ShuffleReference(benchmark::State& state) {
    std::vector<int> list(static_cast<std::size_t>(state.range(0)));
    std::iota(list.begin(), list.end(), 0);
    std::mt19937_64 engine(42);
    for (auto _ : state) {
        std::shuffle(list.begin(), list.end(), engine);
        benchmark::DoNotOptimize(list.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ShuffleReference)->Name("Shuffle/reference")->Arg(16)->Arg(256);

void ShuffleOurs(benchmark::State& state) {
    std::vector<int> list(static_cast<std::size_t>(state.range(0)));
    std::iota(list.begin(), list.end(), 0);
    app::ListHelper::Seed(42);
    for (auto _ : state) {
        app::ListHelper::ShuffleWithoutAllocation(list);
        benchmark::DoNotOptimize(list.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ShuffleOurs)->Name("Shuffle/ours")->Arg(16)->Arg(256);

// An open grid with a wall across the middle that leaves one gap.
class WallGrid final : public app::IGrid {
public:
    explicit WallGrid(int size) : _model(size, size) {
        for (int x = 0; x < size; ++x) {
            for (int y = 0; y < size; ++y) {
                bool wall = x == size / 2 && y != size - 2;
                _model.At(x, y) = app::Node{!wall, x, y};
            }
        }
    }
    glm::ivec2 Size() const override { return {_model.SizeX(), _model.SizeY()}; }
    const app::NodeModel& Model() const override { return _model; }
    app::Neighbours GetNeighbours(const app::Node& node) const override {
        app::Neighbours neighbours;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                int x = node.FieldX + dx;
                int y = node.FieldY + dy;
                if ((dx != 0 || dy != 0) && x >= 0 && x < _model.SizeX() && y >= 0 && y < _model.SizeY()) {
                    neighbours.Add(_model.At(x, y));
                }
            }
        }
        return neighbours;
    }
    int GetHeuristic(const app::Node& a, const app::Node& b) const override {
        int dx = std::abs(a.FieldX - b.FieldX);
        int dy = std::abs(a.FieldY - b.FieldY);
        return 14 * std::min(dx, dy) + 10 * std::abs(dx - dy);
    }
    void GenerateField() override {}
    void GenerateField(std::span<const platform::Collider2D* const>) override {}
    glm::vec3 GetWorld(const app::Node& node) const override {
        return {static_cast<float>(node.FieldX), static_cast<float>(node.FieldY), 0.0f};
    }
    app::Node GetField(glm::vec3 world) const override {
        return app::Node{true, static_cast<int>(world.x), static_cast<int>(world.y)};
    }

private:
    app::NodeModel _model;
};

void AStarAcrossAWall(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    WallGrid grid(size);
    app::AStarPathfinder finder(grid);
    for (auto _ : state) {
        app::Path path = finder.FindPath(app::Node{true, 0, 0}, app::Node{true, size - 1, 0});
        benchmark::DoNotOptimize(path.Graph.data());
    }
}
BENCHMARK(AStarAcrossAWall)->Name("AStar/ours")->Arg(8)->Arg(16);

void IntArrayRoundTrip(benchmark::State& state) {
    platform::InMemorySettingsStore store;
    std::vector<int> values(static_cast<std::size_t>(state.range(0)));
    std::iota(values.begin(), values.end(), -100);
    for (auto _ : state) {
        app::PrefsExtensions::SetIntArray(store, "bench", values);
        std::vector<int> read = app::PrefsExtensions::GetIntArray(store, "bench");
        benchmark::DoNotOptimize(read.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(IntArrayRoundTrip)->Name("PrefsIntArray/ours")->Arg(16)->Arg(1024);

}  // namespace
