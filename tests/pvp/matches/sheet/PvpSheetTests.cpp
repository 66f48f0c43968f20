// The PvP sheet over the five configs: each page applied on its own, leagues only where the config
// has one, the rewards only with both rows, the simulator from its first row; a range with its min
// above its max refuses the sheet with its page and row, every config keeping its values.
#include <gtest/gtest.h>

#include <fstream>

#include "app/balance/CsvSheetLoader.h"
#include "app/balance/EngineSheetLogger.h"
#include "pvp/matches/sheet/PvpSheetParsingProcessor.h"
#include "pvp/matches/support/PvpRig.h"
#include "support/LogCapture.h"
#include "support/TaskValue.h"
#include "support/TempFolder.h"

namespace brevok::Pvp {
namespace {

using testing::League;

// The tests either fill the container by hand and call Process, which leaves CSV reading out, or
// write pages to the temporary folder and call Load, which runs the loader and the processor
// together.
class PvpSheetTest : public ::testing::Test {
protected:
    PvpSheetTest() : _container(_logger) {
        // These starting values differ from what the tests put in the sheet, so an assertion can
        // tell a page that was applied from one that was left alone.
        _leagues.LeagueConfigs = {League(0, 0), League(100, 0), League(150, 0), League(250, 0),
                                  League(400, 500)};
        _rewards.SetBalance({{1.0f, 2.0f}, {5, 8}}, {{0.5f, 0.5f}, {-6, -3}});
        _simulator.SimulateDelay = 7.0f;
    }

    void Process() { EXPECT_TRUE(testing_support::ValueOf(_processor.TryProcess(_container))); }
    void Write(const std::string& page, const std::string& text) {
        std::ofstream(_folder.Path() / (page + ".csv"), std::ios::binary) << text;
    }
    // The loader is made anew for each call but writes through the same processor, so whatever it
    // applies lands in the fixture's configs.
    bool Load() {
        Quenby::BalanceSheets::CsvSheetLoader<PvpSheetContainer, PvpCsvSheetParsingProcessor> loader(
            _processor);
        return testing_support::ValueOf(loader.RunLoading(_folder.Path(), "", _logger));
    }

    testing_support::LogCapture _log;
    testing_support::TempFolder _folder;
    Quenby::BalanceSheets::EngineSheetLogger _logger;
    PvpLeaguesConfig _leagues;
    PvpBotsMetaConfigs _botsMeta;
    PvpRewardsMetaConfigs _rewards;
    PvpSearchOpponentsConfig _search;
    PvpEnemiesGamesSimulatorConfig _simulator;
    // The processor is built from the five configs above it, and the container from the logger, so
    // both have to stay below them.
    PvpCsvSheetParsingProcessor _processor{_leagues, _botsMeta, _rewards, _search, _simulator};
    PvpSheetContainer _container;
};

TEST_F(PvpSheetTest, EachPageChangesOnlyWhatItHolds) {
    // The row id is the league number counted from 1: id 1 changes LeagueConfigs[0] and id 3
    // changes LeagueConfigs[2]. Id 9 has no league among the five and is passed over without
    // failing the sheet.
    _container.leagues = {{1, {5, 6}, {"p1", "b1", {"B", "F", "L", "C"}}},
                          {3, {7, 8}, {"p3", "b3", {}}},
                          {9, {1, 1}, {"none", "none", {}}}};
    // Without a Lose row next to it this Win row is not applied, so the scores checked below are
    // still 5 to 8 and not 10 to 12.
    _container.rewards = {{"Win", {2.0f, 3.0f}, {10, 12}}};
    // The second row carries different numbers so that reading the wrong row would show.
    _container.simulator = {{"first", 3.0f, {1.0f, 2.0f}, 0.25f, 0.75f},
                            {"second", 9.0f, {5.0f, 6.0f}, 1.0f, 1.0f}};
    _container.search_opponents = {{"a", {{0}}}, {"b", {{0}, {1}}}, {"c", {{1}, {1}, {2}}}};

    Process();

    EXPECT_EQ(_leagues.LeagueConfigs[0].Scores(), glm::ivec2(5, 6));
    EXPECT_EQ(_leagues.LeagueConfigs[0].BotsData().Skins.LeaderGroupId, "L");
    EXPECT_EQ(_leagues.LeagueConfigs[1].Scores(), glm::ivec2(100, 0));
    EXPECT_EQ(_leagues.LeagueConfigs[2].BotsData().PresetId, "p3");
    EXPECT_EQ(_leagues.LeagueConfigs[4].Scores(), glm::ivec2(400, 500));
    EXPECT_EQ(_rewards.RewardsForWin().Scores, glm::ivec2(5, 8));
    EXPECT_EQ(_simulator.SimulateDelay, 3.0f);
    EXPECT_EQ(_simulator.SimulateFightsDelay, glm::vec2(1.0f, 2.0f));
    EXPECT_EQ(_simulator.WinProbability, 0.75f);
    EXPECT_EQ(_search.GetEnemiesLeaguesConfig(0), std::vector<int>{0});
    // An index past the last of the three rows gives the last row.
    EXPECT_EQ(_search.GetEnemiesLeaguesConfig(5), (std::vector<int>{1, 1, 2}));
    // Both upgrade pages are empty here, so the single row the config was created with remains.
    EXPECT_EQ(_botsMeta.UpgradesData().size(), 1u);
    const std::vector<std::string> infos = _log.At(platform::LogLevel::Info);
    // The messages are compared whole, including the double space in the second one, so rewording
    // them in the processor breaks this test.
    EXPECT_NE(std::find(infos.begin(), infos.end(),
                        "BasePvpSheetParsingProcessor->ParseRewards: rewardsSheet is not valid"),
              infos.end());
    EXPECT_NE(std::find(infos.begin(), infos.end(),
                        "BasePvpSheetParsingProcessor->ParseEnemyUpgrades:  enemyUpgradesSheet is not valid"),
              infos.end());
}

// Sheet order has to survive because the bots' level lookup takes the first row whose delta
// reaches the league distance; sorting or reversing the rows would change which one applies.
TEST_F(PvpSheetTest, BothUpgradePagesReplaceTheRowsInSheetOrder) {
    PvpSheetContainer::CoreUpgradesRow core{"r", 2, {}};
    core.upgrades.Spawn = {1, 3};
    PvpSheetContainer::SkinsUpgradesRow skins{"r", -1, {}};
    skins.upgrades.Leader = {0, 2};
    _container.core_upgrades = {core, {"s", 4, {}}};
    _container.skins_upgrades = {skins};
    // Lose stands before Win on purpose of the check below: the rows are matched by id and not by
    // position.
    _container.rewards = {{"Lose", {0.1f, 0.2f}, {-2, -1}}, {"Win", {2.0f, 3.0f}, {10, 12}}};

    Process();

    ASSERT_EQ(_botsMeta.UpgradesData().size(), 2u);
    EXPECT_EQ(_botsMeta.UpgradesData()[0].LeagueDelta, 2);
    EXPECT_EQ(_botsMeta.UpgradesData()[0].GetUpgradeLevelRange(app::EUpgradeType::Spawn), glm::ivec2(1, 3));
    EXPECT_EQ(_botsMeta.UpgradesData()[1].LeagueDelta, 4);
    EXPECT_EQ(_botsMeta.SkinsUpgradesData()[0].GetUpgradeLevelRange(Bots::SkinType::Leader),
              glm::ivec2(0, 2));
    EXPECT_EQ(_rewards.RewardsForWin().Scores, glm::ivec2(10, 12));
    EXPECT_EQ(_rewards.RewardsForLose().SoftFactor, glm::vec2(0.1f, 0.2f));
}

TEST_F(PvpSheetTest, ARangeWithItsMinAboveItsMaxRefusesTheSheetWithItsPageAndRow) {
    struct Case {
        const char* page;
        const char* text;
        const char* field;
    };
    // Each text breaks one range. In core_upgrades row a is valid and row b has Spawn from 3 to 1;
    // in rewards the Win row has PvpScores from 9 to 5; in simulator fights_delay runs from 9 to
    // 2.
    const Case cases[] = {
        {"core_upgrades",
         "id,league_delta,upgrades.Limit.min,upgrades.Limit.max,upgrades.Start.min,upgrades.Start.max,"
         "upgrades.Spawn.min,upgrades.Spawn.max,upgrades.Speed.min,upgrades.Speed.max,"
         "upgrades.DuplicateOnSpawn.min,upgrades.DuplicateOnSpawn.max\n"
         "a,0,0,1,0,1,0,1,0,1,0,1\nb,1,0,1,0,1,3,1,0,1,0,1\n",
         "upgrades.Spawn"},
        {"rewards", "id,Soft.min,Soft.max,PvpScores.min,PvpScores.max\nWin,1,2,9,5\nLose,1,1,-3,-1\n",
         "PvpScores"},
        {"simulator",
         "id,delay,fights_delay.min,fights_delay.max,fight_probability,win_probability\ns,1,9,2,1,1\n",
         "fights_delay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        // The folder is emptied so that the faulty page of the previous case cannot refuse this
        // one.
        std::filesystem::remove_all(_folder.Path());
        std::filesystem::create_directories(_folder.Path());
        // This page is valid and would set the first league's scores to 9, 9. They must still be
        // 0, 0 after the refusal, which shows that a good page is not applied when another page is
        // bad.
        Write("leagues",
              "id,scores.min,scores.max,bots.preset_id,bots.behaviour_id,bots.skins.Building,"
              "bots.skins.Fighter,bots.skins.Leader,bots.skins.Color\n1,9,9,px,bx,,,,\n");
        Write(c.page, c.text);
        _log.Clear();

        EXPECT_FALSE(Load());

        EXPECT_EQ(_leagues.LeagueConfigs[0].Scores(), glm::ivec2(0, 0));
        EXPECT_EQ(_rewards.RewardsForWin().Scores, glm::ivec2(5, 8));
        EXPECT_EQ(_simulator.SimulateDelay, 7.0f);
        // The core_upgrades case brings two rows, so a size of 1 means they did not get in.
        EXPECT_EQ(_botsMeta.UpgradesData().size(), 1u);
        const std::vector<std::string> errors = _log.Errors();
        // One single message has to hold the page, the row, the field and the reason; the parts
        // spread over several errors do not count, while unrelated errors beside it are tolerated.
        const bool named = std::any_of(errors.begin(), errors.end(), [&c](const std::string& error) {
            return error.find(std::string(c.page) + ".csv") != std::string::npos &&
                   error.find("row ") != std::string::npos && error.find(c.field) != std::string::npos &&
                   error.find("above max") != std::string::npos;
        });
        EXPECT_TRUE(named) << (errors.empty() ? "" : errors.front());
    }
}

}  // namespace
}  // namespace brevok::Pvp
