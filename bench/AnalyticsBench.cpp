// The analytics hot path: one event through the facade with eight common-parameter providers and
// the four back ends (stand-ins writing JSON lines to a temporary folder). "allocs/event" counts heap
// allocations per event after warm-up; the pooled path should keep it at 0.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include <unistd.h>

#include "services/support/AnalyticsHotPath.h"
#include "support/HeapAllocations.h"

namespace {

class BenchFolder {
public:
    BenchFolder()
        : _path(std::filesystem::temp_directory_path() /
                ("brevok_analytics_bench_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_path);
    }
    ~BenchFolder() {
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// Argument 1: the stand-ins write their JSON lines (a flushed write per event and back end);
// 0: no files, the pipeline alone.
void BM_AnalyticTrackEvent(benchmark::State& state) {
    BenchFolder folder;
    services_testing::AnalyticsHotPath path(state.range(0) != 0 ? folder.Path() : std::filesystem::path());
    for (int i = 0; i < 100; ++i) {
        path.TrackOne();
    }
    const bool counting = bench_support::HeapAllocationsCounted();
    std::size_t before = bench_support::HeapAllocations();
    for (auto _ : state) {
        path.TrackOne();
    }
    std::size_t made = bench_support::HeapAllocations() - before;
    state.SetItemsProcessed(state.iterations());
    if (counting) {
        state.counters["allocs/event"] =
            benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
    } else {
        state.SetLabel("allocation counter unavailable");
    }
}
BENCHMARK(BM_AnalyticTrackEvent)
    ->Name("Analytic/TrackEvent/8providers/4backends")
    ->ArgName("files")
    ->Arg(1)
    ->Arg(0);

}  // namespace
