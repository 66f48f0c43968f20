// The visual stacking balance sheet read from page files into the two configs.
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/balance/ISheetLogger.h"
#include "battle/stacking/FighterStackVisualConfigs.h"
#include "battle/stacking/VisualStackingConfig.h"
#include "battle/stacking/VisualStackingSheet.h"
#include "platform/async/Task.h"
#include "support/TempFolder.h"
#include "support/TestContainer.h"

namespace brevok::Gameplays {
namespace {

// Swallows all messages but claims that each level is enabled, so code that asks before building a
// message still builds it.
class SilentLogger final : public Quenby::BalanceSheets::ISheetLogger {
public:
    void Log(Quenby::BalanceSheets::SheetLogLevel, std::string_view) override {}
    [[nodiscard]] bool IsEnabled(Quenby::BalanceSheets::SheetLogLevel) const override { return true; }
};

class VisualStackingSheetTest : public ::testing::Test {
protected:
    // Both configs are bound before the parser is given the container, so they are there to be
    // found. The tests then read the results from these same two objects.
    void SetUp() override {
        _test.Container().BindInstance(_stacking);
        _test.Container().BindInstance(_looks);
        _parser.Construct(_test.Container());
    }

    // Writes one page as a csv file named after it, replacing any earlier text. The stream is a
    // temporary and closes at the end of the statement, so the text is on disk before Load reads
    // it.
    void Page(const std::string& page, const std::string& text) {
        std::ofstream(_folder.Path() / (page + ".csv")) << text;
    }

    // Runs the asynchronous loading to its end and returns its result. Three frames are allowed
    // for it. A load still unfinished by then would return false, just like a rejected sheet.
    bool Load() {
        platform::Task<bool> loading = _parser.RunLoading(_folder.Path(), _logger);
        bool result = false;
        // Captures nothing on purpose of lifetime: the task and the reference are parameters and
        // so live in the coroutine itself. The variable behind the reference outlives the steps
        // below.
        auto read = [](platform::Task<bool> task, bool& out) -> platform::Task<> { out = co_await task; };
        platform::Task<> reading = read(loading, result);
        _test.Step(3);
        return result;
    }

    testing_support::TestContainer _test;
    testing_support::TempFolder _folder;
    SilentLogger _logger;
    VisualStackingConfig _stacking;
    FighterStackVisualConfigs _looks;
    VisualStackingCsvSheetParser _parser;
};

TEST_F(VisualStackingSheetTest, TheFirstCalculationRowAndEveryStackRowReplaceTheConfigs) {
    // Only the first row counts on this page: 12 and 3.5 are taken, and the row with 99 and 9 is
    // ignored. On the stacks page both rows are used, in file order.
    Page("calculation", "id,visual_cap,base_window_seconds\nmain,12,3.5\nlater,99,9\n");
    Page("stacks", "id,scale_multiplier,brightness_delta\nBig,1.5,0.2\nSmall,0.5,-0.3\n");

    EXPECT_TRUE(Load());

    EXPECT_EQ(_stacking.VisualCap(), 12);
    EXPECT_FLOAT_EQ(_stacking.WindowSeconds(), 3.5f);
    EXPECT_EQ(_looks.Configs(),
              (std::vector<FighterVisualCategoryConfig>{{EFighterStackType::Big, 1.5f, 0.2f},
                                                        {EFighterStackType::Small, 0.5f, -0.3f}}));
    EXPECT_EQ(_parser.Id(), "visual_stacking");
}

TEST_F(VisualStackingSheetTest, PagesThatCannotBeTakenKeepTheBuiltInValues) {
    const std::vector<FighterVisualCategoryConfig> builtInLooks = _looks.Configs();
    // Taken is what Load returns, which is not the same as the values being applied: a cap of 0 is
    // refused by the config while the load still succeeds.
    struct Case {
        const char* Calculation;
        const char* Stacks;
        bool Taken;
    };
    const Case cases[] = {
        // No rows on either page.
        {"id,visual_cap,base_window_seconds\n", "id,scale_multiplier,brightness_delta\n", true},
        // A cap below 1 is refused by the config.
        {"id,visual_cap,base_window_seconds\nmain,0,4\n", "", true},
        // A row id that names no stack type rejects the whole sheet.
        {"id,visual_cap,base_window_seconds\nmain,7,4\n", "id,scale_multiplier,brightness_delta\nHuge,2,0\n",
         false},
    };
    // The cases share one parser and one pair of configs, so a value let through by one case would
    // also show in the next. In the last case the cap of 7 is valid by itself, yet 20 has to
    // remain, because the bad stack row must keep the other page from being applied as well.
    for (const Case& c : cases) {
        Page("calculation", c.Calculation);
        Page("stacks", c.Stacks);
        EXPECT_EQ(Load(), c.Taken) << c.Calculation;
        EXPECT_EQ(_stacking.VisualCap(), 20) << c.Calculation;
        EXPECT_FLOAT_EQ(_stacking.WindowSeconds(), 2.0f) << c.Calculation;
        EXPECT_EQ(_looks.Configs(), builtInLooks) << c.Calculation;
    }
}

}  // namespace
}  // namespace brevok::Gameplays
