// The balance-sheet pipeline end to end: page texts of the "balance" storage decoded, written to the
// cache folder on a worker, read back and bound into a feature config. "DefaultPages" runs the pages
// this build ships; "TenThousandRows" one page of 10,000 rows. "BindOnly" reads and binds that page
// from a string, to show what the files and the worker handoff add.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/balance/BalanceTestSheets.h"
#include "app/balance/CsvSheetsParserService.h"
#include "app/balance/ShippedBalanceSheets.h"
#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsAsset.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "platform/async/Async.h"
#include "platform/core/Log.h"
#include "platform/di/Di.h"
#include <BrevokSourceDir.h>

namespace {

using namespace Quenby;
using namespace balance_testing;

// Holds the long-lived parts of the pipeline, so building them stays out of the timed loop when a
// bench is made before it. Member order matters: the loop takes the clock, the scheduler and
// container take the loop, and the storages take the states, so each must be declared after what
// it uses.
class PipelineBench {
public:
    PipelineBench(std::vector<RemoteConfigs::RemoteConfigConsumerParams> consumers,
                  BalanceSheets::CsvSheetParserConfig sheet)
        : _storages(std::move(consumers), _states) {
        // Log output during the runs would be timed along with the pipeline; the destructor
        // switches it back on.
        platform::Log::SetQuiet(true);
        _scheduler.Install();
        // The config has to be in the container before Construct is handed that container.
        _container.BindInstance(_config);
        auto parser = std::make_shared<TestMetaParser>("MetaCsvSheetParser", std::move(sheet));
        parser->Construct(_container);
        _parsers.All.push_back(parser);
        // The process id keeps benchmark processes running at the same time out of each other's
        // folder. Benches within one process get the same path, and each removes it when it ends.
        _folder =
            std::filesystem::temp_directory_path() / ("brevok_balance_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(_folder);
    }
    ~PipelineBench() {
        // With an error code, a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code error;
        std::filesystem::remove_all(_folder, error);
        platform::Log::SetQuiet(false);
    }

    // One whole run of the pipeline; false when it did not finish well.
    bool Run() {
        // A new service for each run, so no run starts from one that is already initialized. The
        // parsers, storages, config and folder carry over from run to run.
        BalanceSheets::CsvSheetsParserService service(_parsers, _storages, {_folder});
        platform::Task<bool> task = service.InitializeAsync();
        // Stepping the loop by zero seconds lets pending work go on without advancing game time.
        // This spins without sleeping, so time spent waiting for the worker counts in the result.
        while (task.Status() == platform::TaskStatus::Pending) {
            _loop.Step(0.0);
        }
        // Both checks are needed: the task can end without completing, and a completed one must
        // also leave the service initialized.
        return task.IsCompleted() && service.IsInitialized();
    }

    [[nodiscard]] const TestMetaConfig& Config() const { return _config; }

private:
    platform::Clock _clock;
    platform::FrameLoop _loop{_clock};
    platform::TaskScheduler _scheduler{_loop};
    platform::di::Container _container{&_loop};
    TestMetaConfig _config;
    RemoteConfigs::RemoteConfigsStateProvider _states;
    RemoteConfigs::RemoteConfigStorageManagers _storages;
    BalanceSheets::CsvSheetParsers _parsers;
    std::filesystem::path _folder;
};

std::string TenThousandRows() {
    std::string csv = "id,value\n";
    for (int level = 1; level <= 10'000; ++level) {
        // Level 1 gives "1,107" and level 10,000 gives "10000,70100".
        csv += std::to_string(level) + "," + std::to_string(100 + level * 7) + "\n";
    }
    return csv;
}

void BM_BalancePipeline_DefaultPages(benchmark::State& state) {
    RemoteConfigs::RemoteConfigsAsset asset;
    BalanceSheets::CsvSheetParserConfig meta;
    // The sheet lookup runs only if the asset loaded; either failure skips the benchmark before a
    // bench is built.
    if (!RemoteConfigs::RemoteConfigsAsset::TryLoadShipped(
            std::filesystem::path(BREVOK_SOURCE_DIR) / "assets", asset) ||
        !BalanceSheets::TryFindShippedSheet("meta", meta)) {
        state.SkipWithError("the shipped content did not load");
        return;
    }
    PipelineBench bench(asset.Consumers, meta);
    for (auto _ : state) {
        if (!bench.Run()) {
            state.SkipWithError("the pipeline failed");
            return;
        }
    }
    benchmark::DoNotOptimize(bench.Config().softRate.size());
}
BENCHMARK(BM_BalancePipeline_DefaultPages)->Unit(benchmark::kMicrosecond);

void BM_BalancePipeline_TenThousandRows(benchmark::State& state) {
    RemoteConfigs::RemoteConfigConsumerParams balance{"balance", {}};
    balance.Default.StringElements = {{"balance_test_soft_rate", Pack(TenThousandRows())},
                                      {"balance_test_level_rewards", ""}};
    PipelineBench bench({balance}, TestMetaSheet());
    for (auto _ : state) {
        // The config outlives each run, so the exact count also catches rows piling up from one
        // run to the next, not just missing ones.
        if (!bench.Run() || bench.Config().softRate.size() != 10'000) {
            state.SkipWithError("the pipeline failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(BM_BalancePipeline_TenThousandRows)->Unit(benchmark::kMillisecond);

void BM_BalancePipeline_BindOnly(benchmark::State& state) {
    const std::string csv = TenThousandRows();
    platform::CsvBinder<SoftRateRow> binder;
    binder.Column("id", &SoftRateRow::id).Column("value", &SoftRateRow::value);
    std::vector<SoftRateRow> rows;
    for (auto _ : state) {
        // The table and report are new in each iteration, while the text, the binder and the row
        // vector are made once outside the timing. Parsing the text is timed together with binding
        // it.
        platform::CsvTable table;
        platform::CsvBindReport report;
        if (!platform::CsvTable::TryParse(csv, "bench", table) ||
            !binder.TryBind(table, platform::NumberCulture::Invariant(), rows, report)) {
            state.SkipWithError("binding failed");
            return;
        }
        benchmark::DoNotOptimize(rows.data());
    }
    // Counted in rows, as in TenThousandRows, so the two rates compare directly.
    state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(BM_BalancePipeline_BindOnly)->Unit(benchmark::kMillisecond);

}  // namespace
