/*
 * Checks the numbers behind rewards and stats: rates by level, reward factors, win and lose
 * multipliers, and upgrade values with role bonuses. The fixture's tests share one MetaConfig,
 * which they fill directly or through Apply, and the calculator reads it by way of the rate
 * provider. Sheet pages thus take effect on the same calculator without rebuilding it. The tests
 * after the fixture's own build a separate config from JSON, or a MetaController on two fakes.
 */
#include <limits>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/balance/EngineSheetLogger.h"
#include "battle/campaign/CampaignSheetTesting.h"
#include "battle/meta/BaseMetaSheetParsingProcessor.h"
#include "battle/meta/MetaConfig.h"
#include "battle/meta/MetaController.h"
#include "battle/meta/SoftByLevelRewardCalculator.h"
#include "battle/meta/SoftRateProvider.h"
#include "battle/progress/ILevelProvider.h"
#include "battle/stats/IRoleStatsController.h"
#include "battle/stats/IUpgradeValuesController.h"
#include "support/LogCapture.h"
#include "support/RefusedPageExpectations.h"

namespace brevok::Gameplays {
namespace {

using app::EUpgradeType;
using app::PlayerType;
using campaign_testing::Outcome;

// The level is a public field because tests change it after the calculator has been built; the
// calculator has to ask for it on each call that names no level.
class FixedLevel final : public ILevelProvider {
public:
    [[nodiscard]] int AbsoluteLevelNum() const override { return level; }
    int level = 1;
};

class MetaBalanceTest : public ::testing::Test {
protected:
    // Soft pays 25 at each level. Hard pays 2 from level 1 and 4 from level 5, so level 3 gives 2
    // and level 7 gives 4. The lose factor 0.5 and win multiplier 2 are the values that remain
    // when no rewards page is applied.
    MetaBalanceTest() {
        _config.CurrencyByLevelRateConfig().SetBalance(
            {{"Soft", GainBalances({{1, 25}}, {})}, {"Hard", GainBalances({{1, 2}, {5, 4}}, {})}});
        _config.SetBalance(0.5f, 2);
    }

    // Fills a sheet container from the given pages and processes it into _config, where the
    // calculator sees the result at once. The shipped pages are the fallback for a page that is
    // refused; by default there are none.
    Outcome Apply(const std::map<std::string, std::string>& pages,
                  const std::map<std::string, std::string>& shipped = {}) {
        auto container = campaign_testing::Fill<MetaSheetContainer>(_logger, pages, shipped);
        MetaCsvSheetParsingProcessor processor(_config);
        return campaign_testing::Process(processor, *container);
    }

    testing_support::LogCapture _log;
    Quenby::BalanceSheets::EngineSheetLogger _logger;
    MetaConfig _config;
    FixedLevel _level;
    // The order of these members matters: the provider is built from _config, and the calculator
    // from the provider and _level. The constructor body changes the config only afterwards, so
    // the provider must not work from an early copy.
    SoftRateProvider _rates{_config};
    SoftByLevelRewardCalculator _calculator{_rates, _level};
};

TEST_F(MetaBalanceTest, RewardsByLevelAreTheRateTimesTheFactorTruncated) {
    // Calls without a level use this one: Hard then pays 4, and 4 x 1.5 gives 6. An explicit level
    // overrides it, as in 2 x 2.5 = 5 at level 2.
    _level.level = 7;
    EXPECT_EQ(_calculator.GetRewardBy("Hard", 3), 2);
    EXPECT_EQ(_calculator.GetRewardBy("Hard"), 4);
    EXPECT_EQ(_calculator.GetSoftRewardWithFactor(0.5f), 12);  // 25 x 0.5 = 12.5
    // Here the level comes first and the factor second: 25 x 1.9 = 47.5, cut to 47 and not rounded
    // up.
    EXPECT_EQ(_calculator.GetSoftRewardWithFactor(1, 1.9f), 47);
    EXPECT_EQ(_calculator.GetRewardWithFactor("Hard", 2, 2.5f), 5);
    EXPECT_EQ(_calculator.GetRewardWithFactor("Hard", 1.5f), 6);
    // For a by-level reward the amount 3 acts as the factor on the rate, 3 x 25 = 75. Passing
    // level 2 changes nothing because the Soft rate is flat.
    const project::Rewards::RewardEntityData byLevel{
        project::Rewards::ERewardType::CURRENCY_BY_LEVEL, "Soft", 3, {}};
    EXPECT_EQ(_calculator.GetRewardWithFactor(byLevel), 75);
    EXPECT_EQ(_calculator.GetRewardWithFactor(byLevel, 2), 75);
}

// A product of a rate and a factor that no int holds is clamped, with a warning, instead of overflowing.
TEST_F(MetaBalanceTest, ARewardPastTheCapIsClampedAndANegativeOneIsNothing) {
    _config.CurrencyByLevelRateConfig().SetBalance({{"Soft", GainBalances({{1, 2'000'000}}, {})}});

    // The raw product is 2,000,000 x 100,000,000 = 2 x 10^14, far past what an int holds, so the
    // cap has to be applied before the conversion to int.
    EXPECT_EQ(_calculator.GetSoftRewardWithFactor(100'000'000.0f), SoftByLevelRewardCalculator::MaxReward);
    EXPECT_EQ(_calculator.GetSoftRewardWithFactor(-3.0f), 0);
    EXPECT_EQ(_calculator.GetSoftRewardWithFactor(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(_calculator.GetSoftRewardWithFactor(0.75f), 1'500'000) << "in range, as before";
    // The three warnings belong to the capped, the negative and the NaN reward; the call that
    // stays in range adds none.
    EXPECT_EQ(_log.Count(platform::LogLevel::Warning, "SoftByLevelRewardCalculator->GetRewardWithFactor: "),
              3);
}

// One bad page: csv replaces the shipped text stored under the key in page, and logged is the
// refusal text expected for it. The csv is an owning string because it is joined from a header and
// rows at run time.
struct HostileMetaPage {
    const char* name;
    const char* page;
    std::string csv;
    const char* logged;
};

// A bad page from outside is refused alone; the shipped page pays and the other pages still apply.
TEST_F(MetaBalanceTest, AHostilePageIsRefusedAloneAndTheShippedRatesPay) {
    const std::string rates = "id,value\n";
    const std::string formula =
        "id,value_formula.type,value_formula.a,value_formula.b,value_formula.c,value_formula.d\n";
    const std::string rewards = "id,lose_soft_rate_factor,win_reward_multiplier\n";
    // These pages pay 20 from level 1 and 40 from level 10, plus 3 for each level past a
    // breakpoint. The multipliers differ from the 0.5 and 2 set in code, so a result shows which
    // source was used.
    const std::map<std::string, std::string> shipped = {
        {"soft_rate", rates + "1,20\n10,40\n"},
        {"soft_rate_extrapolation", formula + "soft,LINEAR,3,0,0,0\n"},
        {"level_rewards", rewards + "main,0.3,3\n"}};
    // Rows are counted with the header as row 1, so the first data row is reported as row 2. The
    // two large rates fail in different ways: 2147483647 is still an int and fails the range
    // check, while 2147483648 fits no int and is refused as a number.
    const HostileMetaPage cases[] = {
        {"a breakpoint at level -2,000,000,000", "soft_rate", rates + "-2000000000,20\n10,40\n",
         "row 2 column 'id': -2000000000 is outside 0 .. 100000"},
        {"a breakpoint at the lowest int", "soft_rate", rates + "-2147483648,20\n",
         "row 2 column 'id': -2147483648 is outside 0 .. 100000"},
        {"a negative rate", "soft_rate", rates + "1,-20\n",
         "row 2 column 'value': -20 is outside 0 .. 1000000"},
        {"the int maximum", "soft_rate", rates + "1,2147483647\n",
         "row 2 column 'value': 2147483647 is outside 0 .. 1000000"},
        {"a rate past the int range", "soft_rate", rates + "1,2147483648\n",
         "row 2 column 'value': '2147483648' is not a whole number in range"},
        {"a step of no levels", "soft_rate_extrapolation", formula + "soft,STEP,0,5,0,0\n",
         "row 2 column 'value_formula.a': a STEP must span at least 0.01 levels"},
        {"a coefficient of 1e30", "soft_rate_extrapolation", formula + "soft,LINEAR,1e30,0,0,0\n",
         "row 2 column 'value_formula.a': 1e+30 is outside -1000000 .. 1000000"},
        {"a NaN factor", "level_rewards", rewards + "main,NaN,3\n",
         "row 2 column 'lose_soft_rate_factor': 'NaN' is not a number in range"},
        {"a win multiplier of 100,000,000", "level_rewards", rewards + "main,0.3,100000000\n",
         "row 2 column 'win_reward_multiplier': 100000000 is outside 1 .. 100"},
    };
    for (const HostileMetaPage& c : cases) {
        // Each case starts with an empty log and multipliers of 0.5 and 2, so a message or a 0.3
        // and 3 left by the case before cannot satisfy the checks below.
        _log.Clear();
        _config.SetBalance(0.5f, 2);
        std::map<std::string, std::string> pages = shipped;
        pages[c.page] = c.csv;

        // Refusing one page does not fail the whole run: the outcome is still True, because the
        // shipped page takes its place.
        ASSERT_EQ(Apply(pages, shipped), Outcome::True) << c.name;

        testing_support::ExpectPageRefusedAlone(_log, c.page, c.logged, c.name);
        EXPECT_EQ(_calculator.GetRewardBy("Soft", 1), 20) << c.name;
        EXPECT_EQ(_calculator.GetRewardBy("Soft", 12), 46) << c.name << ": 40 + 3 x 2";
        EXPECT_FLOAT_EQ(_config.GetLevelLoseRewardMultiplier(1), 0.3f) << c.name;
        EXPECT_EQ(_config.GetLevelWinRewardMultiplier(1), 3) << c.name;
    }
}

TEST_F(MetaBalanceTest, TheSheetsSoftRateReplacesTheTableAndPaysByLevel) {
    // With the formula type NONE the rate stays level between breakpoints: 10 up to level 9, then
    // 40 from level 10 on, even at level 10000. Of the rewards page only the row main counts, so
    // the 9s in the row next must not appear in the results.
    ASSERT_EQ(
        Apply({{"soft_rate", "id,value\n1,10\n10,40\n"},
               {"soft_rate_extrapolation", "id,value_formula.type,value_formula.a\nsoft,NONE,0\n"},
               {"level_rewards", "id,lose_soft_rate_factor,win_reward_multiplier\nmain,0.25,4\nnext,9,9\n"}}),
        Outcome::True);

    for (int level : {1, 5, 9}) {
        EXPECT_EQ(_calculator.GetRewardBy("Soft", level), 10) << level;
    }
    for (int level : {10, 11, 10000}) {
        EXPECT_EQ(_calculator.GetRewardBy("Soft", level), 40) << level;
    }
    EXPECT_FLOAT_EQ(_config.GetLevelLoseRewardMultiplier(3), 0.25f);
    EXPECT_EQ(_config.GetLevelWinRewardMultiplier(30), 4);
    // The sheet's table holds the soft currency alone.
    EXPECT_EQ(_calculator.GetRewardBy("Hard", 2), 0);
    EXPECT_TRUE(
        _log.Has(platform::LogLevel::Warning,
                 "CurrencyByLevelRateConfig->GetRate: No rate data found for currencyId=Hard. Returning 0."));
}

// The rate page and its formula page are taken only together. With one missing, the run still
// succeeds, the existing rates for both currencies stay, and the log gets an Info entry. The
// absent rewards page is reported separately and leaves the multipliers alone.
TEST_F(MetaBalanceTest, ASoftRateWithoutItsFormulaPageKeepsTheBuiltInRates) {
    ASSERT_EQ(Apply({{"soft_rate", "id,value\n1,10\n"}}), Outcome::True);

    EXPECT_EQ(_calculator.GetRewardBy("Soft", 3), 25);
    EXPECT_EQ(_calculator.GetRewardBy("Hard", 5), 4);
    EXPECT_FLOAT_EQ(_config.GetLevelLoseRewardMultiplier(1), 0.5f);
    EXPECT_TRUE(_log.Has(platform::LogLevel::Info,
                         "BaseMetaSheetParsingProcessor->ParseSoftRate: Soft rate sheets is not valid"));
    EXPECT_TRUE(
        _log.Has(platform::LogLevel::Info,
                 "BaseMetaSheetParsingProcessor->ParseLevelRewards: Level rewards sheet is not valid"));
}

TEST(MetaConfigTest, TheShippedBuiltInValuesMatchTheDefaultPages) {
    MetaConfig config;
    config.Load(nlohmann::json::parse(R"({"levelLoseRewardMultiplier": 0.3, "levelWinRewardMultiplier": 3,
        "rates": [{"currencyId": "Soft", "breakpoints": [[1, 20], [5, 35]],
                   "formula": {"type": "LINEAR", "a": 3.2}}]})"),
                "test");
    // The formula starts afresh at the nearest breakpoint at or below the level. Level 8 therefore
    // counts three levels from 5; counted from level 1 it would give 20 + 3.2 x 7 = 42.4.
    // Fractions are dropped, so 26.4 becomes 26.
    EXPECT_EQ(config.CurrencyByLevelRateConfig().GetRate("Soft", 3), 26);  // 20 + 3.2 x 2
    EXPECT_EQ(config.CurrencyByLevelRateConfig().GetRate("Soft", 8), 44);  // 35 + 3.2 x 3 = 44.6
    EXPECT_EQ(config.GetLevelWinRewardMultiplier(1), 3);
}

// The player is at upgrade level 3 and each other owner at level 2, with a value of ten times the
// level. The value at level one, the unit for role bonuses, is therefore 10.
class TableUpgrades final : public IUpgradeValuesController {
public:
    int GetUpgradeLevel(PlayerType owner, EUpgradeType) override {
        return owner == PlayerType::Player ? 3 : 2;
    }
    float GetUpgradeValue(PlayerType, EUpgradeType, int level) override {
        return 10.0f * static_cast<float>(level);
    }
};

// Each role stat is 0.5, which adds half of the level-one value, 0.5 x 10 = 5, whatever the
// current upgrade level.
class HalfRoleStats final : public IRoleStatsController {
public:
    float GetActiveStatValue(PlayerType, EUpgradeType) override { return 0.5f; }
};

TEST(MetaControllerTest, RoleStatsCountInUnitsOfTheLevelOneValueExceptForNeutrals) {
    TableUpgrades upgrades;
    HalfRoleStats roles;
    MetaController meta(upgrades, roles);

    // A neutral gets the plain 2 x 10 = 20, while Second gets 20 + 5 = 25. For the player level 3
    // gives 30 + 5, an explicit level 5 gives 50 + 5, and the next level, 4, gives 40 + 5.
    EXPECT_FLOAT_EQ(meta.GetStatValue(PlayerType::Neutral, EUpgradeType::Start), 20.0f);
    EXPECT_FLOAT_EQ(meta.GetStatValue(PlayerType::Second, EUpgradeType::Start), 25.0f);
    EXPECT_FLOAT_EQ(meta.GetPlayerStatValue(EUpgradeType::Spawn), 35.0f);
    EXPECT_FLOAT_EQ(meta.GetPlayerStatValue(EUpgradeType::Spawn, 5), 55.0f);
    EXPECT_FLOAT_EQ(meta.GetPlayerNextStatValue(EUpgradeType::Spawn), 45.0f);
}

}  // namespace
}  // namespace brevok::Gameplays
