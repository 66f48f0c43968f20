/*
 * Checks the saved campaign counters: the absolute level and try numbers, the tries of the current
 * level, the last level played and the wins. Each test puts values into an in-memory store, builds
 * a controller over it, then reads the result through the controller or straight from the store by
 * key. The win count setuper works on top of the controller, deriving a minimum number of wins
 * from the level number.
 */
#include "battle/progress/GameplayDataController.h"

#include <vector>

#include <gtest/gtest.h>

#include "battle/progress/GameplayWinCountSetuper.h"
#include "platform/store/InMemorySettingsStore.h"

namespace brevok::Gameplays {
namespace {

class GameplayDataControllerTest : public ::testing::Test {
protected:
    platform::InMemorySettingsStore _store;
};

TEST_F(GameplayDataControllerTest, AFreshInstallStartsAtLevelOneAndTheFirstPreStartCountsATry) {
    GameplayDataController data(_store);
    EXPECT_EQ(data.AbsoluteLevelNum(), 1);
    EXPECT_EQ(data.AbsoluteTryNum(), 0);
    EXPECT_EQ(data.LastLevelNumber(), 0);
    EXPECT_EQ(data.WinsCount(), 0);

    // What the battle analytics do at a campaign pre-start.
    data.IncAbsoluteTryNum();
    // On a fresh store this compares level 1 with last level 0, so the else branch runs: the
    // level's tries are set to 1 and level 1 is remembered. A second pre-start at the same level
    // would take the first branch and count up.
    if (data.AbsoluteLevelNum() == data.LastLevelNumber()) {
        data.IncLevelTryNum();
    } else {
        data.ClearTries(1);
        data.SetLastLevel(data.AbsoluteLevelNum());
    }

    EXPECT_EQ(_store.GetInt("absolute-try-num"), 1);
    EXPECT_EQ(_store.GetInt("level-try-num"), 1);
    EXPECT_EQ(_store.GetInt("last-level-num"), 1);
}

TEST_F(GameplayDataControllerTest, TheLevelNumberIsNeverBelowOneAndEverySetIsAnnounced) {
    struct Case {
        int stored;
        int read;
    };
    for (const Case& c : {Case{0, 1}, Case{-4, 1}, Case{1, 1}, Case{7, 7}}) {
        SCOPED_TRACE(c.stored);
        _store.SetInt("absolute-level-num", c.stored);

        GameplayDataController data(_store);

        EXPECT_EQ(data.AbsoluteLevelNum(), c.read);
        // The corrected number has to reach the store too: a stored -4 reads as 1 and is then also
        // saved as 1.
        EXPECT_EQ(_store.GetInt("absolute-level-num"), c.read);
    }
    _store.SetInt("absolute-level-num", 1);
    GameplayDataController data(_store);
    std::vector<int> announced;
    data.LevelNumChanged.Subscribe([&](int level) { announced.push_back(level); });
    // Already at level 1, so the number stays there, yet subscribers still hear a 1. The increment
    // then announces 2, which gives {1, 2}.
    data.DecAbsoluteLevelNum();
    data.IncAbsoluteLevelNum();
    EXPECT_EQ(announced, (std::vector<int>{1, 2}));
}

TEST_F(GameplayDataControllerTest, TheWinCountIsRaisedToTheLevelsPassedButNeverLowered) {
    struct Case {
        int level;
        int wins;
        int expected;
    };
    // Being at level 10 means nine levels passed, so 3 wins are raised to 9 while 12 stay 12.
    // Level 1 means none passed, and 0 stays 0.
    for (const Case& c : {Case{10, 3, 9}, Case{10, 12, 12}, Case{1, 0, 0}}) {
        SCOPED_TRACE(c.level);
        _store.SetInt("absolute-level-num", c.level);
        _store.SetInt("win-count", c.wins);
        GameplayDataController data(_store);

        GameplayWinCountSetuper(data).Initialize();

        EXPECT_EQ(data.WinsCount(), c.expected);
    }
}

TEST_F(GameplayDataControllerTest, RetryingCountsUpAndANewLevelStartsAgainAtOne) {
    GameplayDataController data(_store);
    // The argument is the new count, not an amount to take off: 1 here, then two increments make
    // 3.
    data.ClearTries(1);
    data.IncLevelTryNum();
    data.IncLevelTryNum();
    EXPECT_EQ(data.LevelTryNum(), 3);

    data.ClearTries(1);

    EXPECT_EQ(data.LevelTryNum(), 1);
}

}  // namespace
}  // namespace brevok::Gameplays
