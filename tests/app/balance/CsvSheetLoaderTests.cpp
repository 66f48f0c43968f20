/*
 * Tests the counting logger and then the loader that turns a folder of CSV pages into a container
 * and hands it to a processor. The loader tests write page files into a temporary folder, call
 * Load and look at the config the processor filled. Messages reach two recorders: _logger is
 * passed to the loader for sheet messages, while _log records the platform log with the loader's
 * own summary lines.
 */
#include <gtest/gtest.h>

#include "app/balance/BalanceTestSheets.h"
#include "app/balance/CountingLogger.h"
#include "app/balance/CsvSheetLoader.h"
#include "app/remote_configs/RemoteConfigsTestSupport.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "support/FrameStepper.h"
#include "support/TempFolder.h"

namespace Quenby::BalanceSheets {
namespace {

using namespace balance_testing;
using platform::LogLevel;

class RecordingLogger final : public ISheetLogger {
public:
    void Log(SheetLogLevel level, std::string_view message) override { lines.emplace_back(level, message); }
    [[nodiscard]] bool IsEnabled(SheetLogLevel) const override { return true; }
    std::vector<std::pair<SheetLogLevel, std::string>> lines;
};

TEST(CountingLogger, CountsErrorsAboveWarningAndWarningsAndPassesEverythingOn) {
    RecordingLogger inner;
    CountingLogger counting(inner);
    // Three of these lie above Warning (Error, Critical and None) and two are warnings; all seven
    // must reach the inner logger.
    const SheetLogLevel levels[] = {
        SheetLogLevel::Trace, SheetLogLevel::Information, SheetLogLevel::Warning, SheetLogLevel::Warning,
        SheetLogLevel::Error, SheetLogLevel::Critical,    SheetLogLevel::None};

    for (SheetLogLevel level : levels) {
        counting.Log(level, "x");
    }

    EXPECT_EQ(counting.ErrorCount(), 3);
    EXPECT_EQ(counting.WarningCount(), 2);
    EXPECT_EQ(inner.lines.size(), 7u);
}

class CsvSheetLoaderTest : public ::testing::Test {
protected:
    // Steps the loop for at most 100 frames until the load settles, then returns its result. The
    // answer stays false when the load gives false or when awaiting it throws.
    bool Load(std::string culture = "") {
        CsvSheetLoader<TestMetaSheetContainer, TestMetaProcessor> loader(_processor);
        platform::Task<bool> task = loader.RunLoading(_folder.Path(), std::move(culture), _logger);
        for (int i = 0; i < 100 && task.Status() == platform::TaskStatus::Pending; ++i) {
            _stepper.Step();
        }
        bool result = false;
        // The value is fetched by awaiting the task. The lambda captures nothing, and the task
        // travels as a parameter, so the coroutine frame holds its own handle.
        auto read = [](platform::Task<bool> t, bool& out) -> platform::Task<> { out = co_await t; };
        platform::Task<> reading = read(task, result);
        _stepper.Step();
        return result;
    }

    remote_configs_testing::LogRecorder _log;
    testing_support::TempFolder _folder;
    testing_support::FrameStepper _stepper;
    RecordingLogger _logger;
    TestMetaConfig _config;
    TestMetaProcessor _processor{_config};
};

TEST_F(CsvSheetLoaderTest, MissingPageFileLeavesItsSheetEmptyAndMissingColumnsAreOnlyWarnings) {
    remote_configs_testing::WriteTextFile(_folder.Path() / "level_rewards.csv",
                                          "id,win_reward_multiplier\nmain,5\n");

    EXPECT_TRUE(Load());

    EXPECT_EQ(_config.processed, 1);
    EXPECT_EQ(_config.winMultiplier, 5);
    // The built-in 0.5 is overwritten, since a row exists and the processor copies its untouched
    // 0.0.
    EXPECT_FLOAT_EQ(_config.loseFactor, 0.0f) << "the row's missing column keeps the row's default";
    EXPECT_EQ(_config.softRate.size(), 1u) << "the empty sheet was skipped";
    EXPECT_TRUE(_log.Contains(LogLevel::Info, "CsvSheetLoader->RunLoading: Completed"));
    int warnings = 0;
    for (const auto& [level, text] : _logger.lines) {
        warnings += level == SheetLogLevel::Warning ? 1 : 0;
        EXPECT_LT(level, SheetLogLevel::Error) << text;
    }
    // The one warning is for the missing column; the absent soft_rate file adds none.
    EXPECT_EQ(warnings, 1);
}

TEST_F(CsvSheetLoaderTest, TextThatIsNotACsvTableRejectsTheContainer) {
    // The quote before 1 is never closed, so the text cannot be split into cells.
    remote_configs_testing::WriteTextFile(_folder.Path() / "soft_rate.csv", "id,value\n\"1,100\n");

    EXPECT_FALSE(Load());

    EXPECT_EQ(_config.processed, 0);
    EXPECT_TRUE(_log.ContainsPart(LogLevel::Error, "Sheet container baked with 1 errors."));
}

TEST_F(CsvSheetLoaderTest, EmptyCultureNameReadsThePointAsDecimalMark) {
    remote_configs_testing::WriteTextFile(_folder.Path() / "level_rewards.csv",
                                          "id,lose_soft_rate_factor,win_reward_multiplier\nmain,1.5,1\n");

    EXPECT_TRUE(Load(""));

    EXPECT_FLOAT_EQ(_config.loseFactor, 1.5f);
}

TEST_F(CsvSheetLoaderTest, NoContainerIsAFailedLoad) {
    CsvSheetLoader<TestMetaSheetContainer, TestMetaProcessor> loader(_processor);

    // This overload takes a ready container. A null one settles the task at once, with no frame
    // stepped, and leaves a warning.
    platform::Task<bool> task = loader.RunLoading(std::unique_ptr<TestMetaSheetContainer>());

    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(
        _log.Contains(LogLevel::Warning, "CsvSheetLoader->RunLoading: Failed to load sheet container"));
}

}  // namespace
}  // namespace Quenby::BalanceSheets
