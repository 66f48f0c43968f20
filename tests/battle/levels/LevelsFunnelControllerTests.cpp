/*
 * Checks how an absolute level number is turned into a level, stage, location and loop. Numbers
 * first run through the stages of the linear funnel, then circle through the looped stages of the
 * repeat funnel. LevelsFunnelController answers from a cached table, and LevelsFunnelWalk computes
 * the same position plainly, so most expectations are compared with both. Other tests change the
 * configs, skip levels or switch on the developer override and check that later answers follow.
 */
#include "battle/levels/LevelsFunnelController.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/levels/LevelConfig.h"
#include "battle/levels/LevelsConfigs.h"
#include "battle/levels/LevelsContainer.h"
#include "battle/levels/LevelsDebugConfig.h"
#include "battle/levels/LevelsFunnelWalk.h"
#include "support/LogCapture.h"

namespace brevok::Gameplays {
namespace {

// The stages are default-built because the number of them is what shapes the funnel; their
// contents play no part here.
LevelConfig Level(const std::string& id, int linear, int looped) {
    return LevelConfig(id, "levels/test/" + id,
                       std::vector<LevelStageConfig>(static_cast<std::size_t>(linear)),
                       std::vector<LevelStageConfig>(static_cast<std::size_t>(looped)));
}

// Lists the stage before the location, while FunnelPosition takes the location first, so the two
// must not be filled in the same order.
struct Expected {
    int number;
    const char* level;
    int stage;
    int location;
    int loop;
};

class LevelsFunnelControllerTest : public ::testing::Test {
protected:
    // The worked example: linear [A 3, B 2], repeat [C 2, D 1].
    LevelsFunnelControllerTest()
        : _levels({Level("A", 3, 0), Level("B", 2, 1), Level("C", 0, 2), Level("D", 0, 1)}),
          _configs({"A", "B"}, {"C", "D"}) {}

    // Compares each row with the literal values and with the plain walk. A failed ASSERT leaves
    // this helper, not the calling test.
    void ExpectTable(const std::vector<Expected>& table) {
        for (const Expected& row : table) {
            const FunnelPosition position = _funnel.GetPosition(row.number);
            ASSERT_NE(position.Level, nullptr) << row.number;
            EXPECT_EQ(position.Level->Id(), row.level) << row.number;
            EXPECT_EQ(position.StageIndex, row.stage) << row.number;
            EXPECT_EQ(position.LocationIndex, row.location) << row.number;
            EXPECT_EQ(position.LoopIndex, row.loop) << row.number;
            EXPECT_EQ(position, LevelsFunnelWalk::GetLevelConfig(_configs, _levels, row.number))
                << row.number;
        }
    }

    LevelsContainer _levels;
    LevelsConfigs _configs;
    LevelsDebugConfig _debugConfig;
    LevelsDebugDataProvider _debug{_debugConfig};
    // Declared last because it is built from the members above. Tests change those members after
    // construction and expect the next GetPosition to reflect it.
    LevelsFunnelController _funnel{_configs, _levels, &_debug};
};

TEST_F(LevelsFunnelControllerTest, WorkedExampleAcrossTheLinearAndRepeatFunnels) {
    // Five linear stages cover numbers 1 to 5. A pass of the repeat funnel is three stages long,
    // so 6 to 8 are loop 1 and 9 starts loop 2. The location index restarts at 0 with the repeat
    // funnel. B's own looped stage has no effect, since B is not in that funnel.
    ExpectTable({{1, "A", 0, 0, 0},
                 {2, "A", 1, 0, 0},
                 {3, "A", 2, 0, 0},
                 {4, "B", 0, 1, 0},
                 {5, "B", 1, 1, 0},
                 {6, "C", 0, 0, 1},
                 {7, "C", 1, 0, 1},
                 {8, "D", 0, 1, 1},
                 {9, "C", 0, 0, 2},
                 {10, "C", 1, 0, 2},
                 {11, "D", 0, 1, 2}});
}

TEST_F(LevelsFunnelControllerTest, AbsoluteLevelTenThousandLandsInTheRightPass) {
    // 10,000 - 5 linear stages = 9,995 = 3,331 passes of 3 stages + 2: loop 3,332, C's second stage.
    ExpectTable({{10000, "C", 1, 0, 3332}, {10001, "D", 0, 1, 3332}, {10002, "C", 0, 0, 3333}});
}

TEST_F(LevelsFunnelControllerTest, CachedAnswersEqualThePlainWalkAndFollowChangedConfigs) {
    // Fills the cache before the configs change, so a stale table would show in the rows below.
    // The range covers the linear stages and more than a hundred passes.
    for (int number = 1; number <= 400; ++number) {
        ASSERT_EQ(_funnel.GetPosition(number), LevelsFunnelWalk::GetLevelConfig(_configs, _levels, number))
            << number;
    }
    // A stage more for C, then a new repeat funnel: the table is rebuilt each time.
    _levels.GetLevel("C")->SetStagesConfigs(std::vector<LevelStageConfig>(3), false);
    // C now has three looped stages and a pass is four long: C takes 6 to 8, D takes 9, and 10
    // opens loop 2.
    ExpectTable({{9, "D", 0, 1, 1}, {10, "C", 0, 0, 2}});
    _configs.SetRepeatLevels({"D", "B"});
    // D and B have one looped stage each, so a pass is two long and number 8 is already in loop 2.
    ExpectTable({{6, "D", 0, 0, 1}, {7, "B", 0, 1, 1}, {8, "D", 0, 0, 2}});
}

TEST_F(LevelsFunnelControllerTest, WithoutARepeatFunnelTheLinearLevelsLoopWithTheirLoopedStages) {
    _configs.SetRepeatLevels({});
    // A has no looped stages and B has one, so a pass is that single stage: 6 is loop 1 and 7 is
    // loop 2. B keeps location 1, its place in the linear funnel.
    ExpectTable({{5, "B", 1, 1, 0}, {6, "B", 0, 1, 1}, {7, "B", 0, 1, 2}});
}

TEST_F(LevelsFunnelControllerTest, DeveloperOverrideAnswersEveryNumber) {
    _debugConfig = {true, _levels.GetLevel("B"), 1};
    for (int number : {1, 6, 10000}) {
        const FunnelPosition position = _funnel.GetPosition(number);
        // The fields are level, location, stage and loop. The override fixes the level and stage;
        // location and loop stay 0 whatever the number.
        EXPECT_EQ(position, (FunnelPosition{_levels.GetLevel("B"), 0, 1, 0})) << number;
    }
}

TEST_F(LevelsFunnelControllerTest, MissingLevelsAreSkippedWithALog) {
    testing_support::LogCapture log;
    _configs.SetLinearLevels({"A", "ghost", "B"});
    _configs.SetRepeatLevels({"C", "ghost", "D"});

    // The missing id takes no level numbers, so 4 is still B, but it keeps its place in the list:
    // B and D report location 2 instead of 1.
    ExpectTable({{4, "B", 0, 2, 0}, {8, "D", 0, 2, 1}, {10000, "C", 1, 0, 3332}});
    EXPECT_TRUE(
        log.AnyWarningContains("level 'ghost' of the linear funnel is not in the catalogue; skipped"));
}

TEST_F(LevelsFunnelControllerTest, ARepeatFunnelWithoutLoopedStagesEndsOnTheLastLinearStage) {
    testing_support::LogCapture log;
    _configs.SetRepeatLevels({"A", "ghost"});

    // A has no looped stages and "ghost" is not in the catalogue, so there is nothing to repeat.
    // Numbers past 5 stay on B's second stage with loop 0 instead of giving a null level.
    ExpectTable({{5, "B", 1, 1, 0}, {6, "B", 1, 1, 0}, {10000, "B", 1, 1, 0}});
}

TEST_F(LevelsFunnelControllerTest, NoFunnelIdsAtAllIsAnArgumentError) {
    _configs.SetLinearLevels({});
    _configs.SetRepeatLevels({});
    // With both id lists empty there is no stage to fall back on, so the cached and the plain
    // lookup both throw.
    EXPECT_THROW((void)_funnel.GetPosition(3), std::invalid_argument);
    EXPECT_THROW((void)LevelsFunnelWalk::GetLevelConfig(_configs, _levels, 3), std::invalid_argument);
}

TEST_F(LevelsFunnelControllerTest, ASkippedLevelIsPassedOverInEveryFunnelAsTheWalkDoes) {
    testing_support::LogCapture log;
    // Skipping returns true when it took effect. The controller remembers its skips, while the
    // walk has to be given the same set as an argument.
    ASSERT_TRUE(_funnel.SkipLevel("A"));
    ASSERT_TRUE(_funnel.SkipLevel("C"));
    const LevelsFunnelWalk::SkippedLevels skipped = {"A", "C"};

    // Linear [B 2], repeat [D 1]: A's numbers now play B, and D alone loops.
    const Expected table[] = {
        {1, "B", 0, 1, 0}, {2, "B", 1, 1, 0}, {3, "D", 0, 1, 1}, {4, "D", 0, 1, 2}, {10000, "D", 0, 1, 9998}};
    for (const Expected& row : table) {
        const FunnelPosition position = _funnel.GetPosition(row.number);
        ASSERT_NE(position.Level, nullptr) << row.number;
        EXPECT_EQ(position.Level->Id(), row.level) << row.number;
        EXPECT_EQ(position, (FunnelPosition{position.Level, row.location, row.stage, row.loop}))
            << row.number;
        EXPECT_EQ(position, LevelsFunnelWalk::GetLevelConfig(_configs, _levels, row.number, &skipped))
            << row.number;
    }
    EXPECT_TRUE(_funnel.IsSkipped("A"));
    EXPECT_TRUE(log.AnyWarningContains("LevelsFunnelController->SkipLevel: level 'A' is skipped"));
}

TEST_F(LevelsFunnelControllerTest, ALevelIsNotSkippedWhenTheFunnelCouldNotMovePastIt) {
    // Each row gives one reason for a refusal: skipFirst is applied before the attempt, and level
    // is the id that must then be refused. In the last row B is all that remains after A, C and D.
    struct Case {
        const char* name;
        std::vector<std::string> skipFirst;
        bool overrideOn;
        const char* level;
    };
    const Case cases[] = {
        {"no funnel names it", {}, false, "ghost"},
        {"skipped already", {"A"}, false, "A"},
        {"the developer override is on", {}, true, "A"},
        {"no other level has a stage", {"A", "C", "D"}, false, "B"},
    };
    testing_support::LogCapture log;
    for (const Case& row : cases) {
        // Built anew for each row because skips stay in the controller and would leak into the
        // next case.
        LevelsConfigs configs({"A", "B"}, {"C", "D"});
        LevelsDebugConfig debugConfig;
        LevelsDebugDataProvider debug{debugConfig};
        LevelsFunnelController funnel{configs, _levels, &debug};
        for (const std::string& id : row.skipFirst) {
            ASSERT_TRUE(funnel.SkipLevel(id)) << row.name;
        }
        // Set after the preparatory skips, because a skip is refused while the override is on.
        debugConfig = {row.overrideOn, _levels.GetLevel("A"), 0};
        const FunnelPosition before = funnel.GetPosition(7);

        EXPECT_FALSE(funnel.SkipLevel(row.level)) << row.name;

        // A refused skip must leave the funnel as it was, so the same number gives the same
        // position before and after.
        EXPECT_EQ(funnel.GetPosition(7), before) << row.name;
    }
}

}  // namespace
}  // namespace brevok::Gameplays
