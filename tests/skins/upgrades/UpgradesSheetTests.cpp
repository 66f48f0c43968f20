// The upgrades sheet replacing the built-in curves, as the pipeline reads its pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/balance/EngineSheetLogger.h"
#include "battle/campaign/CampaignSheetTesting.h"
#include "skins/upgrades/UpgradesConfigs.h"
#include "skins/upgrades/UpgradesSheetParsingProcessor.h"
#include "support/LogCapture.h"
#include "support/RefusedPageExpectations.h"

namespace brevok::Skins::Upgrades {
namespace {

using app::EUpgradeType;
using campaign_testing::Outcome;

// Both formula columns are NONE, so reads past the last breakpoint gain no growth from a formula.
// There are rows for Spawn and Start only, which the tests rely on: Start can appear here without
// a player_base row, and Limit can appear in player_base without a row here.
const char* const Extrapolations =
    "id,value_formula.type,value_formula.a,value_formula.b,value_formula.c,value_formula.d,"
    "cost_formula.type,cost_formula.a,cost_formula.b,cost_formula.c,cost_formula.d\n"
    "Spawn,NONE,0,0,0,0,NONE,0,0,0,0\n"
    "Start,NONE,0,0,0,0,NONE,0,0,0,0\n";

// Holds the configuration that each test changes and then reads back. The log capture is declared
// first, so it is already listening when the logger and configs are built and is still there when
// they are destroyed. The configs start from the built-in curves, which lets a test tell a
// replaced curve from one left alone.
class UpgradesSheetTest : public ::testing::Test {
protected:
    // Fills a fresh container from the given pages and runs the processor over it. The processor
    // is local to the call, so its effect is seen through _configs, and a second call starts from
    // whatever the first one left there. With shipped left empty there is no page to fall back on.
    Outcome Apply(const std::map<std::string, std::string>& pages,
                  const std::map<std::string, std::string>& shipped = {}) {
        auto container = campaign_testing::Fill<UpgradesSheetContainer>(_logger, pages, shipped);
        UpgradesCsvSheetParsingProcessor processor(_configs);
        return campaign_testing::Process(processor, *container);
    }

    testing_support::LogCapture _log;
    Quenby::BalanceSheets::EngineSheetLogger _logger;
    UpgradesConfigs _configs = UpgradesConfigs::CreateDefault();
};

// Supplies the three player pages and leaves out both neutral ones, so one call shows a replaced
// part beside an untouched part.
TEST_F(UpgradesSheetTest, PlayerPagesReplaceTheValueAndCostCurves) {
    EXPECT_EQ(Apply({{"player_base", "id,base_value\nSpawn,50\n"},
                     {"player",
                      "id,steps[0].level,steps[0].value,steps[0].cost,steps[1].level,steps[1].value,"
                      "steps[1].cost\nSpawn,1,10,100,5,20,400\n"},
                     {"player_extrapolations", Extrapolations}}),
              Outcome::True);

    // Level 1 reads the base value, and each level after it adds the step in force at the level
    // before. Levels 2 to 5 add 10 each, giving 50 + 4 * 10 = 90, and level 6 adds the 20 of the
    // level 5 step, giving 110.
    const std::pair<int, float> values[] = {{1, 50.0f}, {5, 90.0f}, {6, 110.0f}};
    for (const auto& [level, value] : values) {
        EXPECT_FLOAT_EQ(_configs.GetUpgradeValue(EUpgradeType::Spawn, level), value) << "level " << level;
    }
    // Costs are not summed: a level reads the cost of the latest breakpoint at or below it. Level
    // 4 still reads 100 from level 1, while 5 and 9 read 400.
    const std::pair<int, int> costs[] = {{1, 100}, {4, 100}, {5, 400}, {9, 400}};
    for (const auto& [level, cost] : costs) {
        EXPECT_EQ(_configs.GetUpgradeCost(EUpgradeType::Spawn, level), cost) << "level " << level;
    }
    // The arrays are replaced whole: a type off player_base reads 0.
    EXPECT_EQ(_configs.GetUpgradeValue(EUpgradeType::Start, 3), 0.0f);
    EXPECT_EQ(_configs.GetUpgradeCost(EUpgradeType::Start, 3), 0);
    // The neutral curves stay without their pages.
    EXPECT_EQ(_configs.GetNeutralUpgradeLevel(EUpgradeType::Start, 30), 3);
    // Two neutral pages are absent, yet the skip is logged once.
    EXPECT_EQ(_log.Count(platform::LogLevel::Info, "One of the sheets is empty. Skipping config update."), 1);
}

// One case of the table below: csv replaces the page whose key is page, and logged is a fragment
// that a warning must contain. name only labels failures.
struct HostileUpgradesPage {
    const char* name;
    const char* page;
    std::string csv;
    const char* logged;
};

// A hostile page from outside is refused alone: the shipped curves are read, so no start-up walks
// two billion levels and no cost or value leaves its range.
TEST_F(UpgradesSheetTest, AHostilePageIsRefusedAloneAndTheShippedCurvesApply) {
    const std::string steps =
        "id,steps[0].level,steps[0].value,steps[0].cost,steps[1].level,steps[1].value,steps[1].cost\n";
    const std::string neutral = "id,upgrades.Limit,upgrades.Start\n";
    // The same map serves as the starting pages and as the fallback. Its results differ from the
    // built-in ones, for example neutral Start at level 30 is 2 here and 3 built in, so the checks
    // can tell a fallback to these pages from configs that were never updated.
    const std::map<std::string, std::string> shipped = {
        {"player_base", "id,base_value\nSpawn,50\n"},
        {"player", steps + "Spawn,1,10,100,5,20,400\n"},
        {"player_extrapolations", Extrapolations},
        {"neutral", neutral + "1,1,2\n"},
        {"neutral_extrapolations",
         "id,level_formula.type,level_formula.a,level_formula.b,level_formula.c,level_formula.d\n"
         "Limit,NONE,0,0,0,0\nStart,NONE,0,0,0,0\n"}};
    // Rows are counted with the header as row 1, so the first data row is reported as row 2. The
    // base value case logs 1000000000 for 999999999 because that is the nearest float.
    const HostileUpgradesPage cases[] = {
        {"a breakpoint at level -2,000,000,000", "player", steps + "Spawn,-2000000000,10,100,5,20,400\n",
         "row 2 column 'steps[0].level': -2000000000 is outside 0 .. 100000"},
        {"a negative cost", "player", steps + "Spawn,1,10,-100,5,20,400\n",
         "row 2 column 'steps[0].cost': -100 is outside 0 .. 100000000"},
        {"a cost of the highest int", "player", steps + "Spawn,1,10,2147483647,5,20,400\n",
         "row 2 column 'steps[0].cost': 2147483647 is outside 0 .. 100000000"},
        {"a spawn of 1e38 per level", "player", steps + "Spawn,1,1e38,100,5,20,400\n",
         "row 2 column 'steps[0].value': 1e+38 is outside -1000000 .. 1000000"},
        {"a base spawn of 999,999,999", "player_base", "id,base_value\nSpawn,999999999\n",
         "row 2 column 'base_value': 1000000000 is outside -1000000 .. 1000000"},
        {"a neutral level at the lowest int", "neutral", neutral + "-2147483648,1,2\n",
         "row 2 column 'id': -2147483648 is outside 0 .. 100000"},
        {"a neutral level of the highest int", "neutral", neutral + "1,2147483647,2\n",
         "row 2 column 'upgrades.Limit': 2147483647 is outside 0 .. 10000"},
    };
    for (const HostileUpgradesPage& c : cases) {
        // Log and configs are reset for each case, so neither an earlier warning nor an earlier
        // good result can make a later case pass.
        _log.Clear();
        _configs = UpgradesConfigs::CreateDefault();
        std::map<std::string, std::string> pages = shipped;
        pages[c.page] = c.csv;

        // A refused page still yields True, since the shipped one takes its place.
        ASSERT_EQ(Apply(pages, shipped), Outcome::True) << c.name;

        testing_support::ExpectPageRefusedAlone(_log, c.page, c.logged, c.name);
        EXPECT_FLOAT_EQ(_configs.GetUpgradeValue(EUpgradeType::Spawn, 1), 50.0f) << c.name;
        EXPECT_FLOAT_EQ(_configs.GetUpgradeValue(EUpgradeType::Spawn, 6), 110.0f) << c.name;
        // Levels 4 and 5 sit on either side of the second breakpoint, so both steps of the shipped
        // page are checked.
        EXPECT_EQ(_configs.GetUpgradeCost(EUpgradeType::Spawn, 4), 100) << c.name;
        EXPECT_EQ(_configs.GetUpgradeCost(EUpgradeType::Spawn, 5), 400) << c.name;
        EXPECT_EQ(_configs.GetNeutralUpgradeLevel(EUpgradeType::Limit, 30), 1) << c.name;
        EXPECT_EQ(_configs.GetNeutralUpgradeLevel(EUpgradeType::Start, 30), 2) << c.name;
    }
}

// The empty Limit cell in the row for level 5 must not become a point of value 0. Start is filled
// in that row, so with NONE it holds 4 from there until level 10, and Spawn, which has no column,
// reads 0.
TEST_F(UpgradesSheetTest, NeutralCurvesHavePointsOnlyWhereTheirColumnIsFilled) {
    EXPECT_EQ(
        Apply({{"neutral", "id,upgrades.Limit,upgrades.Start\n1,1,2\n5,,4\n10,6,8\n"},
               {"neutral_extrapolations",
                "id,level_formula.type,level_formula.a,level_formula.b,level_formula.c,level_formula.d\n"
                "Limit,LINEAR,1,0,0,0\nStart,NONE,0,0,0,0\n"}}),
        Outcome::True);

    // Limit: points 1 and 10; levels between are continued from level 1.
    EXPECT_EQ(_configs.GetNeutralUpgradeLevel(EUpgradeType::Limit, 5), 5);
    EXPECT_EQ(_configs.GetNeutralUpgradeLevel(EUpgradeType::Limit, 10), 6);
    EXPECT_EQ(_configs.GetNeutralUpgradeLevel(EUpgradeType::Start, 7), 4);
    EXPECT_EQ(_configs.GetNeutralUpgradeLevel(EUpgradeType::Spawn, 7), 0);
    // The player's curves stay.
    EXPECT_FLOAT_EQ(_configs.GetUpgradeValue(EUpgradeType::Start, 3), 12.0f);
}

// Limit has a base value but no row in player or in the extrapolations. Spawn's own rows are
// complete, yet it keeps its built-in 1 instead of taking 50, so one incomplete type holds back
// the whole player part.
TEST_F(UpgradesSheetTest, ATypeWithoutItsRowsFailsAndKeepsThatConfig) {
    EXPECT_EQ(Apply({{"player_base", "id,base_value\nSpawn,50\nLimit,3\n"},
                     {"player", "id,steps[0].level,steps[0].value,steps[0].cost\nSpawn,1,10,100\n"},
                     {"player_extrapolations", Extrapolations}}),
              Outcome::False);
    EXPECT_FLOAT_EQ(_configs.GetUpgradeValue(EUpgradeType::Spawn, 1), 1.0f);
}

// The shipped pages give the same curves as the built-in values.
TEST_F(UpgradesSheetTest, ShippedPagesMatchTheBuiltInCurves) {
    // The path is relative, so the test must run from a folder that contains assets.
    const std::filesystem::path folder = std::filesystem::path("assets/balance/upgrades");
    std::map<std::string, std::string> pages;
    for (const char* page :
         {"player_base", "player", "player_extrapolations", "neutral", "neutral_extrapolations"}) {
        std::ifstream file(folder / (std::string(page) + ".csv"));
        ASSERT_TRUE(file) << page;
        std::stringstream text;
        text << file.rdbuf();
        pages[page] = text.str();
    }
    const UpgradesConfigs builtIn = UpgradesConfigs::CreateDefault();
    // Starts from default-constructed configs instead of the built-in curves, so a match has to
    // come from the pages and not from values already in place.
    _configs = UpgradesConfigs();
    ASSERT_EQ(Apply(pages), Outcome::True);
    for (EUpgradeType type : {EUpgradeType::Limit, EUpgradeType::Start, EUpgradeType::Spawn,
                              EUpgradeType::Speed, EUpgradeType::DuplicateOnSpawn}) {
        for (int level : {1, 2, 10, 100, 1000}) {
            EXPECT_FLOAT_EQ(_configs.GetUpgradeValue(type, level), builtIn.GetUpgradeValue(type, level));
            EXPECT_EQ(_configs.GetUpgradeCost(type, level), builtIn.GetUpgradeCost(type, level));
            EXPECT_EQ(_configs.GetNeutralUpgradeLevel(type, level),
                      builtIn.GetNeutralUpgradeLevel(type, level));
        }
    }
}

}  // namespace
}  // namespace brevok::Skins::Upgrades
