/*
 * Loads the bots' sheet from CSV text and checks what happens when a page holds values outside the
 * accepted limits. Fill takes the pages to read and, optionally, the shipped pages to fall back
 * on. With a fallback, the bad page alone is refused and its shipped rows are read; without one,
 * the failure is logged as an error. Log messages are matched down to row and column, so the
 * headers and limits here have to agree with the sheet's own.
 */
#include "bots/balance/BotsPresetsSheetContainer.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/balance/EngineSheetLogger.h"
#include "battle/campaign/CampaignSheetTesting.h"
#include "support/LogCapture.h"
#include "support/RefusedPageExpectations.h"

namespace brevok::Bots {
namespace {

// The headers are the first line of a page, which is why a fault in the first data line is
// reported as row 2.
constexpr const char* UpgradesHeader =
    "id,upgrades.Limit,upgrades.Start,upgrades.Spawn,upgrades.Speed,upgrades.DuplicateOnSpawn\n";
constexpr const char* FormulaHeader =
    "id,level_formula.type,level_formula.a,level_formula.b,level_formula.c,level_formula.d\n";
constexpr const char* BehavioursHeader =
    "id,start_calculation_delay.min,start_calculation_delay.max,sending_delay.min,sending_delay.max\n";
constexpr const char* SkinsHeader = "id,upgrades.Fighter.level,upgrades.Fighter.promotion\n";

// One valid row per page, with values that differ from the hostile ones, such as Limit 1 against
// 2147483647, so the rows read back show which page was used. The map is built on the first call
// and shared, so tests that change a page work on a copy.
const std::map<std::string, std::string>& Shipped() {
    static const std::map<std::string, std::string> pages = {
        {"upgrades", std::string(UpgradesHeader) + "1,1,1,1,1,1\n"},
        {"upgrades_extrapolation", std::string(FormulaHeader) + "Limit,LINEAR,0.25,0,0,0\n"},
        {"behaviours", std::string(BehavioursHeader) + "behaviour_easy,2.5,3.5,0.4,0.7\n"},
        {"skins_upgrades", std::string(SkinsHeader) + "1,1,0\n"}};
    return pages;
}

class BotsPresetsSheetContainerTest : public ::testing::Test {
protected:
    testing_support::LogCapture _log;
    Quenby::BalanceSheets::EngineSheetLogger _logger;
};

// The page name serves both as the key of the page to replace and as the name expected among the
// refused pages. The CSV is an owned string because it is joined from a header and a row.
struct HostileBotsPage {
    const char* name;
    const char* page;
    std::string csv;
    const char* logged;
};

// Each sheet reads as shipped after its hostile page is refused; the other pages are untouched.
TEST_F(BotsPresetsSheetContainerTest, AHostilePageIsRefusedAloneAndItsShippedRowsAreRead) {
    const std::string upgrades = UpgradesHeader;
    const std::string formula = FormulaHeader;
    // The cases cover several kinds of check. The int extremes parse but break a range. The STEP's
    // coefficient 0 lies within -1000000 .. 1000000 and fails on its span instead. The delays 0.9
    // and 0.7 both fit 0 .. 600, so only the comparison of min with max can refuse them. NaN is
    // refused as not being a whole number.
    const HostileBotsPage cases[] = {
        {"a level of the lowest int", "upgrades", upgrades + "-2147483648,1,1,1,1,1\n",
         "row 2 column 'id': -2147483648 is outside 0 .. 100000"},
        {"a breakpoint at level -2,000,000,000", "upgrades", upgrades + "-2000000000,1,1,1,1,1\n",
         "row 2 column 'id': -2000000000 is outside 0 .. 100000"},
        {"an upgrade level of the highest int", "upgrades", upgrades + "1,2147483647,1,1,1,1\n",
         "row 2 column 'upgrades.Limit': 2147483647 is outside 0 .. 10000"},
        {"a negative upgrade level", "upgrades", upgrades + "1,1,-3,1,1,1\n",
         "row 2 column 'upgrades.Start': -3 is outside 0 .. 10000"},
        {"a coefficient of 1e30", "upgrades_extrapolation", formula + "Limit,LINEAR,1e30,0,0,0\n",
         "row 2 column 'level_formula.a': 1e+30 is outside -1000000 .. 1000000"},
        {"a STEP of no levels", "upgrades_extrapolation", formula + "Limit,STEP,0,1,0,0\n",
         "row 2 column 'level_formula.a': a STEP must span at least 0.01 levels"},
        {"a delay of 1e9 seconds", "behaviours",
         std::string(BehavioursHeader) + "behaviour_easy,2.5,1e9,0.4,0.7\n",
         "row 2 column 'start_calculation_delay.max': 1000000000 is outside 0 .. 600"},
        {"a min above its max", "behaviours",
         std::string(BehavioursHeader) + "behaviour_easy,2.5,3.5,0.9,0.7\n",
         "row 2 column 'sending_delay.min': above its max"},
        {"a negative promotion", "skins_upgrades", std::string(SkinsHeader) + "1,1,-1\n",
         "row 2 column 'upgrades.Fighter.promotion': -1 is outside 0 .. 10000"},
        {"a NaN level", "skins_upgrades", std::string(SkinsHeader) + "1,NaN,0\n",
         "row 2 column 'upgrades.Fighter.level': 'NaN' is not a whole number in range"},
    };
    for (const HostileBotsPage& c : cases) {
        // The capture belongs to the fixture, so messages of the previous case would otherwise
        // count against this one.
        _log.Clear();
        std::map<std::string, std::string> pages = Shipped();
        // Replaces a single page, so the other three are the shipped ones and must load without
        // being refused.
        pages[c.page] = c.csv;

        auto container = campaign_testing::Fill<BotsPresetsSheetContainer>(_logger, pages, Shipped());

        // Comparing the whole list shows both that the hostile page was refused and that no other
        // page was.
        EXPECT_EQ(container->RefusedPages(), std::vector<std::string>{c.page}) << c.name;
        testing_support::ExpectPageRefusedAlone(_log, c.page, c.logged, c.name);
        // The size checks are fatal because the lines after them index Rows[0], which an empty
        // page would not have.
        ASSERT_EQ(container->upgrades.Rows.size(), 1u) << c.name;
        EXPECT_EQ(container->upgrades.Rows[0].Id, 1) << c.name;
        EXPECT_EQ(container->upgrades.Rows[0].upgrades.Limit, 1) << c.name;
        EXPECT_EQ(container->upgrades.Rows[0].upgrades.Start, 1) << c.name;
        ASSERT_EQ(container->upgrades_extrapolation.Rows.size(), 1u) << c.name;
        EXPECT_FLOAT_EQ(container->upgrades_extrapolation.Rows[0].level_formula.a, 0.25f) << c.name;
        EXPECT_EQ(container->upgrades_extrapolation.Rows[0].level_formula.type,
                  Gameplays::EExtrapolationType::LINEAR)
            << c.name;
        ASSERT_EQ(container->behaviours.Rows.size(), 1u) << c.name;
        EXPECT_FLOAT_EQ(container->behaviours.Rows[0].start_calculation_delay.max, 3.5f) << c.name;
        EXPECT_FLOAT_EQ(container->behaviours.Rows[0].sending_delay.min, 0.4f) << c.name;
        ASSERT_EQ(container->skins_upgrades.Rows.size(), 1u) << c.name;
        EXPECT_EQ(container->skins_upgrades.Rows[0].upgrades.Fighter.level, 1) << c.name;
        EXPECT_EQ(container->skins_upgrades.Rows[0].upgrades.Fighter.promotion, 0) << c.name;
    }
}

// A shipped page that fails is a fault of the build: it has nothing to fall back to, so the whole
// sheet is refused as an error and the bots keep their built-in configs.
TEST_F(BotsPresetsSheetContainerTest, AFailingPageWithoutAShippedOneIsAnError) {
    // No fallback pages are passed here, unlike in the test above, although the row is the same as
    // in its first case.
    auto container = campaign_testing::Fill<BotsPresetsSheetContainer>(
        _logger, {{"upgrades", std::string(UpgradesHeader) + "-2147483648,1,1,1,1,1\n"}});

    // The refused list stays empty, so a failed page without a fallback shows up in the error log
    // and not there.
    EXPECT_TRUE(container->RefusedPages().empty());
    ASSERT_EQ(_log.Errors().size(), 1u);
    EXPECT_NE(_log.Errors()[0].find("row 2 column 'id': -2147483648 is outside 0 .. 100000"),
              std::string::npos);
}

}  // namespace
}  // namespace brevok::Bots
