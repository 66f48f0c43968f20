/*
 * Feeds campaign pages, given as CSV text, through the container and the processor, then checks
 * what the funnels, the levels' stages and the reward sets hold. The processor writes into objects
 * the fixture owns, so each fixture test starts from the same built-in data, while a second Apply
 * within one test starts from what the first left. The outcome tells three endings apart: applied,
 * rejected, and stopped by an exception; after the last two the built-in data is expected again.
 * Log text is part of what is checked. The closing test needs no pages and looks reward sets up
 * directly.
 */
#include "battle/campaign/CampaignCsvSheetParsingProcessor.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/balance/EngineSheetLogger.h"
#include "battle/campaign/CampaignSheetContainer.h"
#include "battle/campaign/CampaignSheetTesting.h"
#include "battle/levels/LevelConfig.h"
#include "support/LogCapture.h"
#include "support/RefusedPageExpectations.h"

namespace brevok::Gameplays {
namespace {

using campaign_testing::Outcome;
using project::Rewards::ERewardType;

// A row under this header has 18 cells: the id, 14 for the first stage and 3 for the second. Cells
// without a value still need their commas, or the rewards id slips out of cell 15 into another
// column.
constexpr const char* StagesHeader =
    "id,stages[0].stage_index,stages[0].difficulty,stages[0].neutral.upgrades[0].type,"
    "stages[0].neutral.upgrades[0].value,stages[0].bots.max_count,stages[0].bots.preset_group_id,"
    "stages[0].bots.behaviour_group_id,stages[0].bots.skins.Building,stages[0].bots.skins.Style,"
    "stages[0].bots.upgrades[0].type,stages[0].bots.upgrades[0].value,stages[0].bots.upgrades[1].type,"
    "stages[0].bots.upgrades[1].value,stages[0].win_rewards.rewards_id,stages[1].stage_index,"
    "stages[1].difficulty,stages[1].win_rewards.rewards_id\n";
// Seven cells to a row: the id and three for each of two rewards. A set with one reward therefore
// ends in three empty cells, as in "set_a,CURRENCY,Soft,10,,,".
constexpr const char* RewardsHeader =
    "id,rewards[0].reward.type,rewards[0].reward.id,rewards[0].reward.amount,rewards[1].reward.type,"
    "rewards[1].reward.id,rewards[1].reward.amount\n";

// Gives count equal stages, NORMAL and with default neutral and bot data. Tests compare a level's
// whole list with such a vector, so a stage the sheet changed, added or removed shows up in one
// check.
std::vector<LevelStageConfig> Stages(int count, const std::string& rewards) {
    return std::vector<LevelStageConfig>(static_cast<std::size_t>(count),
                                         LevelStageConfig(EStageDifficulty::NORMAL, {}, {}, rewards));
}

// Built in: A (3 linear stages, 1 looped), B (no stages), C (2 looped); funnels [A] and [C]; one
// reward set "built_in".
class CampaignSheetTest : public ::testing::Test {
protected:
    CampaignSheetTest()
        : _levels({LevelConfig("A", "levels/a", Stages(3, "built_in"), Stages(1, "built_in")),
                   LevelConfig("B", "levels/b"), LevelConfig("C", "levels/c", {}, Stages(2, "built_in"))}),
          _configs({"A"}, {"C"}) {
        std::vector<LevelStageRewardsData> sets;
        sets.emplace_back("built_in",
                          project::Rewards::RewardsCollectionData(
                              {std::make_shared<project::Rewards::CurrencyRewardData>("Soft", 1)}));
        _rewards.SetBalance(std::move(sets));
    }

    // A page missing from the map gets no file, which the processor treats like a page with a
    // header and no rows. The targets are not reset here, but the container is new each time, so
    // its refused pages belong to the latest call alone.
    Outcome Apply(const std::map<std::string, std::string>& pages,
                  const std::map<std::string, std::string>& shipped = {}) {
        _container = campaign_testing::Fill<CampaignSheetContainer>(_logger, pages, shipped);
        return campaign_testing::Process(_processor, *_container);
    }

    // Holds for data that was never touched as well as for data that was put back. Of the reward
    // sets it compares the ids and not the contents; that tells them from the sheets' sets, which
    // use other ids, such as set_a.
    void ExpectBuiltIn() {
        EXPECT_EQ(_configs.LevelsFunnelContainer().LevelsIds(), std::vector<std::string>{"A"});
        EXPECT_EQ(_configs.RepeatLevelsFunnelContainerData().LevelsIds(), std::vector<std::string>{"C"});
        EXPECT_EQ(_levels.GetLevel("A")->GetStagesConfigs(true), Stages(3, "built_in"));
        EXPECT_EQ(_levels.GetLevel("A")->GetStagesConfigs(false), Stages(1, "built_in"));
        EXPECT_EQ(_levels.GetLevel("B")->GetStagesCount(true), 0);
        EXPECT_EQ(_rewards.GetIds(), std::vector<std::string>{"built_in"});
    }

    // The first member, so it exists before the others are built and is destroyed after them.
    testing_support::LogCapture _log;
    Quenby::BalanceSheets::EngineSheetLogger _logger;
    LevelsContainer _levels;
    LevelsConfigs _configs;
    LevelsStagesRewardsConfig _rewards;
    // Must stay below the three objects it is given, since members are built in order of
    // declaration. The constructor's body runs later still, so the built-in reward set is put in
    // when the processor already exists.
    CampaignCsvSheetParsingProcessor _processor{_configs, _levels, _rewards};
    // Null until the first Apply. Kept after the processor has run so that a test can ask which
    // pages were refused.
    std::unique_ptr<CampaignSheetContainer> _container;
};

TEST_F(CampaignSheetTest, ASheetReplacesFunnelsStagesAndRewards) {
    // The stage rows cover a list made shorter (A, three to two), one made longer (B, none to
    // one), a looped one made shorter (C, two to one) and a level that does not exist (ghost). A's
    // stage_index cells read 3 and then 1, so placing or sorting stages by that column would fail
    // the checks on stages 0 and 1.
    const Outcome outcome = Apply({
        {"linear_levels", "id\nB\nA\nghost\n"},
        {"looped_levels", "id\nA\nC\n"},
        {"linear_stages",
         std::string(StagesHeader) +
             "A,3,HARD,Start,4,2,presets_normal,behaviours_normal,bot_buildings,any,Spawn,3,Start,2,"
             "set_a,1,EXTRA_HARD,set_b\n"
             "ghost,0,NORMAL,,,1,,,,,,,,,set_a,,,\n"
             "B,0,NORMAL,,,1,presets_easy,behaviours_easy,,,,,,,set_b,,,\n"},
        {"looped_stages",
         std::string(StagesHeader) + "C,0,HARD,,,3,presets_hard,behaviours_hard,,,,,,,set_b,,,\n"},
        {"stage_rewards", std::string(RewardsHeader) + "set_a,CURRENCY,Soft,10,SKIN,skin_x,1\n"
                                                       "set_b,CONSUMABLE,PRODUCE_SPEED,2,,,\n"},
    });

    ASSERT_EQ(outcome, Outcome::True);
    // Rows naming levels the catalogue lacks are still copied into the funnel.
    EXPECT_EQ(_configs.LevelsFunnelContainer().LevelsIds(), (std::vector<std::string>{"B", "A", "ghost"}));
    EXPECT_EQ(_configs.RepeatLevelsFunnelContainerData().LevelsIds(), (std::vector<std::string>{"A", "C"}));
    const LevelConfig& a = *_levels.GetLevel("A");
    ASSERT_EQ(a.GetStagesCount(true), 2);  // three shortened to two, placed by element order
    const LevelStageConfig first = a.GetStageConfig(0, true);
    EXPECT_EQ(first.StageDifficulty(), EStageDifficulty::HARD);
    EXPECT_EQ(first.Neutral(), (std::vector<UpgradeValueData>{{app::EUpgradeType::Start, 4.0f}}));
    EXPECT_EQ(first.Bots().MaxCount, 2);
    EXPECT_EQ(first.Bots().PresetGroupId, "presets_normal");
    EXPECT_EQ(first.Bots().BehaviourGroupId, "behaviours_normal");
    // The Building cell arrives as the first of the four skins; the "any" in the Style cell shows
    // up in none of them.
    EXPECT_EQ(first.Bots().Skins, (SkinsData{"bot_buildings", "", "", ""}));
    EXPECT_EQ(
        first.Bots().Upgrades.Upgrades(),
        (std::vector<UpgradeValueData>{{app::EUpgradeType::Spawn, 3.0f}, {app::EUpgradeType::Start, 2.0f}}));
    EXPECT_EQ(first.WinRewardsId(), "set_a");
    EXPECT_EQ(a.GetStageConfig(1, true).StageDifficulty(), EStageDifficulty::EXTRA_HARD);
    EXPECT_EQ(a.GetStageConfig(1, true).Bots(),
              BotsStageData{});  // a new stage takes only the sheet's values
    // A has no row in looped_stages, so its looped list stays as built in although its linear list
    // was replaced: the two lists are written independently.
    EXPECT_EQ(a.GetStagesConfigs(false), Stages(1, "built_in"));
    EXPECT_EQ(_levels.GetLevel("B")->GetStagesCount(true), 1);  // lengthened from none
    EXPECT_EQ(_levels.GetLevel("C")->GetStageConfig(0, false).Bots().MaxCount, 3);
    EXPECT_EQ(_levels.GetLevel("C")->GetStagesCount(false), 1);

    // The sheet's sets take the place of the built-in one instead of joining it, and they keep the
    // order of the rows.
    ASSERT_EQ(_rewards.GetIds(), (std::vector<std::string>{"set_a", "set_b"}));
    // The skin reward a sheet cannot give leaves no empty slot.
    const LevelStageRewardsData dataA = _rewards.GetDataById("set_a");
    const auto& setA = dataA.RewardsCollectionData().Rewards();
    ASSERT_EQ(setA.size(), 1u);
    EXPECT_EQ(setA[0]->RewardType(), ERewardType::CURRENCY);
    EXPECT_EQ(setA[0]->RewardAmount(), 10);
    const LevelStageRewardsData dataB = _rewards.GetDataById("set_b");
    const auto& setB = dataB.RewardsCollectionData().Rewards();
    ASSERT_EQ(setB.size(), 1u);
    EXPECT_EQ(setB[0]->RewardId(), "PRODUCE_SPEED");
    EXPECT_TRUE(_log.AnyWarningContains("Unsupported reward type 'SKIN' for reward id 'skin_x'"));
    // Elements count from 0, so element 1 is the second reward of set_a, the one read from the
    // rewards[1] columns.
    EXPECT_TRUE(_log.AnyWarningContains("reward set 'set_a' element 1 gives no reward; it is left out"));
    // The id ghost stands in linear_levels as well as in linear_stages, but this message comes
    // once, from the stage row.
    EXPECT_EQ(_log.Count(platform::LogLevel::Info,
                         "BaseCampaignSheetParsingProcessor->ParseLevelsStages: Level config with id 'ghost' "
                         "is not found"),
              1);
}

// One bad page: csv replaces the sound text of page, logged is the message expected for the
// refused cell, and name labels a failure.
struct HostilePage {
    const char* name;
    const char* page;
    std::string csv;
    const char* logged;
};

// A page from outside with one bad row is refused alone: the shipped page is read in its place and
// the sound page beside it still applies.
TEST_F(CampaignSheetTest, AHostilePageIsRefusedAloneAndItsShippedPageIsRead) {
    const std::string rewards = RewardsHeader;
    const std::string stages = StagesHeader;
    // These texts serve twice: as the shipped pages to fall back to and, in the loop, as the sound
    // text of the page that is not being spoilt.
    const std::map<std::string, std::string> shipped = {
        {"stage_rewards", rewards + "set_a,CURRENCY,Soft,10,,,\n"},
        {"linear_stages", stages + "A,0,NORMAL,Start,0.5,1,,,,,,,,,set_a,,,\n"}};
    // The header counts as row 1, so the first data row is reported as row 2. The two messages
    // mark two stages of reading: 2147483647 fits an int and fails the range 0 .. 1000000, while
    // 2147483648 is one too many for an int and fails as a number. Likewise 1e38 fits a float and
    // fails the range 0 .. 100, while nan is not accepted as a number at all.
    const HostilePage cases[] = {
        {"a negative amount", "stage_rewards", rewards + "set_a,CURRENCY,Soft,-5,,,\n",
         "row 2 column 'rewards[0].reward.amount': -5 is outside 0 .. 1000000"},
        {"the int maximum", "stage_rewards", rewards + "set_a,CURRENCY,Soft,2147483647,,,\n",
         "row 2 column 'rewards[0].reward.amount': 2147483647 is outside 0 .. 1000000"},
        {"one above the cap", "stage_rewards", rewards + "set_a,CURRENCY,Soft,1000001,,,\n",
         "row 2 column 'rewards[0].reward.amount': 1000001 is outside 0 .. 1000000"},
        {"past the int range", "stage_rewards", rewards + "set_a,CURRENCY,Soft,2147483648,,,\n",
         "row 2 column 'rewards[0].reward.amount': '2147483648' is not a whole number in range"},
        {"not a number", "stage_rewards", rewards + "set_a,CURRENCY,Hard,NaN,,,\n",
         "row 2 column 'rewards[0].reward.amount': 'NaN' is not a whole number in range"},
        {"a spawn of 999,999,999 bots", "linear_stages", stages + "A,0,NORMAL,,,999999999,,,,,,,,,set_a,,,\n",
         "row 2 column 'stages[0].bots.max_count': 999999999 is outside 0 .. 16"},
        {"a factor of 1e38", "linear_stages", stages + "A,0,NORMAL,Spawn,1e38,1,,,,,,,,,set_a,,,\n",
         "row 2 column 'stages[0].neutral.upgrades[0].value': 1e+38 is outside 0 .. 100"},
        {"a NaN factor", "linear_stages", stages + "A,0,NORMAL,Spawn,nan,1,,,,,,,,,set_a,,,\n",
         "row 2 column 'stages[0].neutral.upgrades[0].value': 'nan' is not a number in range"},
    };
    for (const HostilePage& c : cases) {
        // Levels and rewards carry over from case to case. Clearing the log keeps an earlier
        // refusal from answering for this one.
        _log.Clear();
        std::map<std::string, std::string> pages = shipped;
        pages["linear_levels"] = "id\nA\n";
        // Set last, so that it overwrites the sound text copied from shipped.
        pages[c.page] = c.csv;

        ASSERT_EQ(Apply(pages, shipped), Outcome::True) << c.name;

        EXPECT_EQ(_container->RefusedPages(), std::vector<std::string>{c.page}) << c.name;
        testing_support::ExpectPageRefusedAlone(_log, c.page, c.logged, c.name);
        ASSERT_EQ(_rewards.GetIds(), std::vector<std::string>{"set_a"}) << c.name;
        const LevelStageRewardsData set = _rewards.GetDataById("set_a");
        ASSERT_EQ(set.RewardsCollectionData().Rewards().size(), 1u) << c.name;
        EXPECT_EQ(set.RewardsCollectionData().Rewards()[0]->RewardAmount(), 10) << c.name;
        // The shipped row is what arrives: one stage instead of the built-in three, one bot, and a
        // Start factor of 0.5.
        const LevelStageConfig stage = _levels.GetLevel("A")->GetStageConfig(0, true);
        EXPECT_EQ(_levels.GetLevel("A")->GetStagesCount(true), 1) << c.name;
        EXPECT_EQ(stage.Bots().MaxCount, 1) << c.name;
        EXPECT_EQ(stage.Neutral(), (std::vector<UpgradeValueData>{{app::EUpgradeType::Start, 0.5f}}))
            << c.name;
        EXPECT_EQ(_configs.LevelsFunnelContainer().LevelsIds(), std::vector<std::string>{"A"}) << c.name;
    }
}

TEST_F(CampaignSheetTest, EmptyPagesLeaveTheirTargetsAsTheyWere) {
    // Two pages have a header and no rows, the other three have no file. Both kinds are reported
    // at Info level and the sheet still counts as applied.
    ASSERT_EQ(Apply({{"linear_levels", "id\n"}, {"looped_stages", std::string(StagesHeader)}}),
              Outcome::True);

    ExpectBuiltIn();
    for (const char* line :
         {"BaseCampaignSheetParsingProcessor->ParseLinearLevels: Linear levels sheet is not valid",
          "BaseCampaignSheetParsingProcessor->ParseLoopedLevels: Looped levels sheet is not valid",
          "BaseCampaignSheetParsingProcessor->ParseLevelsStages: Stages sheet is not valid for "
          "linear='True'",
          "BaseCampaignSheetParsingProcessor->ParseLevelsStages: Stages sheet is not valid for "
          "linear='False'",
          "BaseCampaignSheetParsingProcessor->ParseStageRewards: Rewards sheet is not valid"}) {
        EXPECT_TRUE(_log.Has(platform::LogLevel::Info, line)) << line;
    }
}

TEST_F(CampaignSheetTest, ASheetWhoseLinearFunnelHoldsNoStageIsRejectedAndEverythingGoesBack) {
    // Neither id in the linear funnel brings a linear stage: C has looped ones only and ghost is
    // no level. The stage given to A does not help, because A is not in this funnel.
    const Outcome outcome = Apply({
        {"linear_levels", "id\nC\nghost\n"},
        {"looped_levels", "id\nB\n"},
        {"linear_stages", std::string(StagesHeader) + "A,0,HARD,,,1,,,,,,,,,set_a,,,\n"},
        {"stage_rewards", std::string(RewardsHeader) + "set_a,CURRENCY,Soft,10,,,\n"},
    });

    // A rejection is an ordinary false result, unlike the bad bonus name further down, which ends
    // in an exception.
    EXPECT_EQ(outcome, Outcome::False);
    ExpectBuiltIn();
    EXPECT_TRUE(_log.AnyWarningContains("the linear funnel holds no stage; the campaign sheet is rejected"));
}

TEST_F(CampaignSheetTest, ARepeatFunnelWithoutLoopedStagesIsAConfigurationErrorButApplies) {
    // B has no stages of either kind. The linear funnel keeps the built-in A with its three
    // stages, so only the repeat funnel is found empty, and that is logged as an error without
    // rejecting the sheet.
    ASSERT_EQ(Apply({{"looped_levels", "id\nB\n"}}), Outcome::True);

    EXPECT_EQ(_configs.RepeatLevelsFunnelContainerData().LevelsIds(), std::vector<std::string>{"B"});
    EXPECT_EQ(_log.Count(platform::LogLevel::Error, "the repeat funnel holds no looped stage"), 1);
}

TEST_F(CampaignSheetTest, AConsumableWithABadBonusNameStopsTheSheetAndPutsEverythingBack) {
    // Bonus names are matched with their case: PRODUCE_SPEED is accepted in the first test,
    // produce_speed is not. An unsupported reward type only loses its own reward, whereas this
    // name stops the whole sheet, funnels and stages included.
    const Outcome outcome = Apply({
        {"linear_levels", "id\nB\nA\n"},
        {"linear_stages", std::string(StagesHeader) + "A,0,HARD,,,1,,,,,,,,,set_a,,,\n"},
        {"stage_rewards", std::string(RewardsHeader) + "set_a,CONSUMABLE,produce_speed,1,,,\n"},
    });

    EXPECT_EQ(outcome, Outcome::Threw);
    ExpectBuiltIn();
}

TEST_F(CampaignSheetTest, StageRewardsWithTheSameContentKeepTheCatalogueAndAnotherOrderReplacesIt) {
    const std::string pages =
        std::string(RewardsHeader) + "s1,CURRENCY,Soft,10,,,\ns2,CURRENCY_BY_LEVEL,Soft,2,,,\n";
    ASSERT_EQ(Apply({{"stage_rewards", pages}}), Outcome::True);
    // The address serves as the mark of identity: equal content in new objects would not pass the
    // check below. It owns nothing and is only compared, never dereferenced.
    const project::Rewards::BaseRewardData* kept =
        _rewards.Data()[0].RewardsCollectionData().Rewards()[0].get();

    ASSERT_EQ(Apply({{"stage_rewards", pages}}), Outcome::True);
    EXPECT_EQ(_rewards.Data()[0].RewardsCollectionData().Rewards()[0].get(), kept);

    // The same two sets with their rows swapped count as different content. Order matters to
    // lookups, since an unknown id is answered with the first set.
    ASSERT_EQ(Apply({{"stage_rewards", std::string(RewardsHeader) +
                                           "s2,CURRENCY_BY_LEVEL,Soft,2,,,\ns1,CURRENCY,Soft,10,,,\n"}}),
              Outcome::True);
    EXPECT_EQ(_rewards.GetIds(), (std::vector<std::string>{"s2", "s1"}));
}

TEST(LevelsStagesRewardsConfigTest, AnUnknownIdGivesTheFirstSetAfterAWarning) {
    testing_support::LogCapture log;
    LevelsStagesRewardsConfig empty;
    // With no sets there is no first one to fall back to, so the lookup gives a blank set instead
    // of failing.
    EXPECT_EQ(empty.GetDataById("x").Id(), "");
    EXPECT_TRUE(empty.GetDataById("x").RewardsCollectionData().Rewards().empty());

    std::vector<LevelStageRewardsData> sets;
    sets.emplace_back("first", project::Rewards::RewardsCollectionData(
                                   {std::make_shared<project::Rewards::CurrencyRewardData>("Soft", 3)}));
    sets.emplace_back("second", project::Rewards::RewardsCollectionData());
    LevelsStagesRewardsConfig config(std::move(sets));

    // A known id is found even though its set is not the first and holds no rewards; the fallback
    // is for unknown ids.
    EXPECT_EQ(config.GetDataById("second").Id(), "second");
    EXPECT_EQ(config.GetDataById("nope").Id(), "first");
    EXPECT_TRUE(
        log.Has(platform::LogLevel::Warning,
                "LevelsStagesRewardsConfig->GetDataById: with id nope not found. Returning default."));
}

}  // namespace
}  // namespace brevok::Gameplays
