// Stages, ranks and the start-up levelling over the player's real levels.
#include <gtest/gtest.h>

#include "core_upgrades/core/support/CoreUpgradesRig.h"

namespace core_upgrades_testing {
namespace {

// Checks how three upgrade levels turn into a stage, a position in it and a rank, and what Build()
// does with them at start-up. A rank is the sum of each level minus one, and a stage spans five
// levels per type unless a test says otherwise. Start-up levelling lifts lagging types to the
// first level of the highest type's stage, then moves the collected rank to match. Tests that only
// query stages and ranks set the levels and skip Build(), which could change them.
TEST(CoreUpgradesModelTest, StartUpLevellingRaisesLaggingTypesToTheHighestTypesStage) {
    struct Case {
        const char* name;
        int levels[3];
        int savedRank;  // -1: none saved
        int expectedLevels[3];
        int expectedRank;
        int freeUpgrades;
    };
    // The target level is 1 + stage * 5. In the last row level 12 is in stage 2, so Start rises to
    // 11, and the rank becomes 10 + 11 + 11 = 32. A saved rank is replaced only if some type was
    // raised.
    const Case cases[] = {
        {"a fresh profile raises nothing and collects rank 0", {1, 1, 1}, -1, {1, 1, 1}, 0, 0},
        {"level 6 is the top of stage 0: nothing, the saved rank stays", {6, 1, 1}, 2, {6, 1, 1}, 2, 0},
        {"level 6 with no saved rank collects the current rank", {6, 1, 1}, -1, {6, 1, 1}, 5, 0},
        {"level 7 opens stage 1: the others rise by 5 to 6 and the bar collects 16",
         {7, 1, 1},
         3,
         {7, 6, 6},
         16,
         2},
        {"a tie for the highest: the earlier counts, the other already suffices",
         {1, 12, 12},
         0,
         {11, 12, 12},
         32,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoreUpgradesRig rig;
        rig.SetLevels(c.levels[0], c.levels[1], c.levels[2]);
        // For -1 the key is not written at all, because a missing rank and a saved 0 are different
        // cases: a missing one is filled with the current rank.
        if (c.savedRank >= 0) {
            rig.store.SetInt("core_upgrades.last_collected_rank", c.savedRank);
        }

        rig.Build();

        EXPECT_EQ(rig.Level(EUpgradeType::Start), c.expectedLevels[0]);
        EXPECT_EQ(rig.Level(EUpgradeType::Spawn), c.expectedLevels[1]);
        EXPECT_EQ(rig.Level(EUpgradeType::Limit), c.expectedLevels[2]);
        EXPECT_EQ(rig.tracker->GetLastCollectedRank(), c.expectedRank);
        EXPECT_EQ(rig.store.GetInt("core_upgrades.last_collected_rank"), c.expectedRank);
        const auto progressions = rig.cloud.Named("item_progression");
        const auto coreUpgrades = rig.cloud.Named("core_upgrade");
        // Each raised type sends one event of each kind, however many levels it gains. These are
        // assertions because the loop below indexes both lists up to this count.
        ASSERT_EQ(static_cast<int>(progressions.size()), c.freeUpgrades);
        ASSERT_EQ(static_cast<int>(coreUpgrades.size()), c.freeUpgrades);
        for (int i = 0; i < c.freeUpgrades; ++i) {
            EXPECT_EQ(progressions[static_cast<std::size_t>(i)].parameters.at("cost"), "0");
            EXPECT_EQ(coreUpgrades[static_cast<std::size_t>(i)].parameters.at("upgrade_currency"), "free");
        }
    }
}

TEST(CoreUpgradesModelTest, FreeLevelsAndTheCollectedRankTheyMoveAreOneCommit) {
    CoreUpgradesRig rig;
    rig.SetLevels(7, 1, 1);
    rig.store.SetInt("core_upgrades.last_collected_rank", 3);
    // Commits the starting values before the hook is installed, so that only commits made by
    // Build() are recorded.
    rig.store.Save();
    std::vector<std::string> commits;
    // Copies the spawn level, limit level and collected rank as they stand at each commit.
    // Comparing the full list also catches an extra commit.
    rig.store.onSave = [&rig, &commits] {
        commits.push_back(std::to_string(rig.store.GetInt("player-spawn-level")) + "," +
                          std::to_string(rig.store.GetInt("player-limit-level")) + "," +
                          std::to_string(rig.store.GetInt("core_upgrades.last_collected_rank")));
    };

    rig.Build();

    // No commit holds the free levels with the old rank (a kill there would pay for them).
    EXPECT_EQ(commits, (std::vector<std::string>{"6,6,16"}));
}

TEST(CoreUpgradesModelTest, TheFeatureOffLevelsNothingAndSetsNoRank) {
    CoreUpgradesRig rig;
    brevok::CoreUpgrades::CoreUpgradesRemoteConfigData data = rig.config.RemoteConfigData();
    // Ignores the remote config and turns the asset switch off, so the feature is off whatever a
    // remote value says. The levels 7, 1, 1 would otherwise trigger levelling.
    data.SetupSwitches(true, false);
    rig.config = brevok::CoreUpgrades::CoreUpgradesConfig(rig.config.UpgradeTypes(), "",
                                                          ECoreUpgradesAdsMode::NEVER, data);
    rig.SetLevels(7, 1, 1);

    rig.Build();

    EXPECT_EQ(rig.Level(EUpgradeType::Spawn), 1);
    EXPECT_FALSE(rig.store.HasKey("core_upgrades.last_collected_rank"));
    EXPECT_EQ(rig.store.saves, 0);
}

TEST(CoreUpgradesModelTest, StagesIndicesAndCapsFollowTheLowestType) {
    struct Case {
        const char* name;
        int levels[3];
        int currentStage;
        int stageOfStart;
        int indexOfStart;
        bool startCapped;
        int rank;
    };
    // The stage follows the lowest type, so level 6 is index 5 of stage 0 while others lag, but
    // index 0 of stage 1 once all have reached 6. Elsewhere the index is also the level minus the
    // stage's first level: 9 - 6 = 3.
    const Case cases[] = {
        {"all at 1", {1, 1, 1}, 0, 0, 0, false, 0},
        {"stage 0's cap is level 6", {6, 3, 1}, 0, 0, 5, true, 7},
        {"level 7 past the cap while others lag", {7, 1, 1}, 0, 1, 1, true, 6},
        {"every type at 6 opens stage 1", {6, 6, 6}, 1, 1, 0, false, 15},
        {"stage 1 running", {9, 6, 7}, 1, 1, 3, false, 19},
        {"level 11 tops stage 1", {11, 6, 6}, 1, 1, 5, true, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoreUpgradesRig rig;
        rig.SetLevels(c.levels[0], c.levels[1], c.levels[2]);
        const int startLevel = rig.Level(EUpgradeType::Start);

        EXPECT_EQ(rig.stages.GetCurrentStageNumber(), c.currentStage);
        EXPECT_EQ(rig.stages.GetStageNumberFromLevel(startLevel), c.stageOfStart);
        EXPECT_EQ(rig.stages.GetIndexInStage(EUpgradeType::Start), c.indexOfStart);
        EXPECT_EQ(rig.stages.IsLevelCapInStageReached(EUpgradeType::Start), c.startCapped);
        EXPECT_EQ(rig.ranks.GetCurrentRank(), c.rank);
    }
}

TEST(CoreUpgradesModelTest, RanksOfAStageAndTheStageOfARankUseRankDivN) {
    CoreUpgradesRig rig;
    rig.SetLevels(1, 1, 1);

    // Three types times five levels give 15 ranks a stage, so stage 1 covers 15 to 29.
    EXPECT_EQ(rig.ranks.GetLowestRankForStage(0), 0);
    EXPECT_EQ(rig.ranks.GetHighestRankForStage(0), 14);
    EXPECT_EQ(rig.ranks.GetLowestRankForStage(1), 15);
    EXPECT_EQ(rig.ranks.GetHighestRankForStage(1), 29);
    // Ranks 15 to 17 are level 5 by rank div 3, in stage 0 whatever the current stage.
    for (int rank : {15, 16, 17}) {
        EXPECT_EQ(rig.ranks.GetStageForRank(rank), 0) << rank;
    }
    // 21 div 3 is 7, which lies in stage 1. GetStageForRank is therefore not the inverse of the
    // range functions above, which already place rank 15 in stage 1.
    EXPECT_EQ(rig.ranks.GetStageForRank(21), 1);
}

TEST(CoreUpgradesModelTest, WithNoLevelsPerStageEveryCardIsCappedAndNothingDividesByZero) {
    CoreUpgradesRig rig(0);
    rig.SetLevels(4, 1, 2);

    rig.Build();

    EXPECT_EQ(rig.stages.GetCurrentStageNumber(), 0);
    // With a stage size of 0 any level counts as the last in its stage, and the stage number stays
    // 0 instead of coming from a division.
    for (int level : {1, 2, 4, 50}) {
        EXPECT_TRUE(rig.stages.IsMaxLevelInStage(level)) << level;
        EXPECT_EQ(rig.stages.GetStageNumberFromLevel(level), 0) << level;
    }
    for (EUpgradeType type : {EUpgradeType::Start, EUpgradeType::Spawn, EUpgradeType::Limit}) {
        EXPECT_TRUE(rig.stages.IsLevelCapInStageReached(type));
    }
    // Stage 0 starts at level 1, so the levelling raises nothing.
    EXPECT_EQ(rig.Level(EUpgradeType::Spawn), 1);
    EXPECT_EQ(rig.ranks.GetStageForRank(7), 0);
}

}  // namespace
}  // namespace core_upgrades_testing
