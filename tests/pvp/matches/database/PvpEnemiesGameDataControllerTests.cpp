// An opponent's simulated game: wins add the win range, losses take the size of the lose draw
// whatever its sign (never below 0), and a game that would cross a league while leaving is
// forbidden changes nothing, not even the counters.
#include <gtest/gtest.h>

#include "pvp/matches/support/PvpRig.h"

namespace brevok::Pvp {
namespace {

// SetAsWinner and SetAsLoose return whether the game counted and put the changed opponent in
// _after, while the rig's database holds the stored one. Tests of accepted games read _after, and
// tests of refused games compare the stored models.
class PvpEnemiesGameDataControllerTest : public ::testing::Test {
protected:
    testing::PvpRig _rig;
    PvpEnemyModel _after;
};

TEST_F(PvpEnemiesGameDataControllerTest, ALossTakesTheDrawsSizeWhicheverSignTheSheetGivesIt) {
    struct Case {
        glm::ivec2 lose;
        int leastLoss;
        int mostLoss;
    };
    // The draw leaves out the range's top: {-6, -3} gives -6 to -4, a loss of 4 to 6, while {3, 6}
    // gives 3 to 5. The two signs therefore have different bounds, and {0, 0} takes nothing.
    for (const Case& c : {Case{{-6, -3}, 4, 6}, Case{{3, 6}, 3, 5}, Case{{0, 0}, 0, 0}}) {
        _rig.rewards.SetBalance({{1.0f, 1.0f}, {20, 31}}, {{0.5f, 0.5f}, c.lose});
        // The draws are random, so each range is tried thirty times, with a new opponent at 300
        // each time so that zero is never near.
        for (int i = 0; i < 30; ++i) {
            const int id = _rig.AddEnemy(300);
            ASSERT_TRUE(_rig.games->SetAsLoose(id, _after, true));
            EXPECT_GE(300 - _after.Score, c.leastLoss) << c.lose.x << ".." << c.lose.y;
            EXPECT_LE(300 - _after.Score, c.mostLoss) << c.lose.x << ".." << c.lose.y;
            EXPECT_EQ(_after.LosesCount, 1);
            EXPECT_EQ(_after.GamesCount, 1);
            EXPECT_EQ(_after.LastGameTime, _rig.tools.now);
        }
    }
}

TEST_F(PvpEnemiesGameDataControllerTest, WinsStayBelowTheRangesTopAndLossesStopAtZero) {
    const int winner = _rig.AddEnemy(0);
    // One opponent plays all thirty games, so its score is read again before each. At 20 or more a
    // win it passes the league border at 100, which is why leaving is allowed.
    for (int i = 0; i < 30; ++i) {
        const int before = _rig.data->Model()[0].Score;
        ASSERT_TRUE(_rig.games->SetAsWinner(winner, _after, true));
        EXPECT_GE(_after.Score - before, 20);
        EXPECT_LT(_after.Score - before, 31);
    }
    EXPECT_EQ(_after.WinsCount, 30);
    // With 5 points, a loss larger than that would go negative if it were not stopped at 0.
    const int poor = _rig.AddEnemy(5);
    ASSERT_TRUE(_rig.games->SetAsLoose(poor, _after, true));
    EXPECT_EQ(_after.Score, 0);
}

TEST_F(PvpEnemiesGameDataControllerTest, WithoutLeaveAGameAcrossALeagueBorderChangesNothing) {
    // The border lies between 99 and 100, so a win from 99 goes up a league and a loss from 100
    // goes down one.
    const int top = _rig.AddEnemy(99);
    const int bottom = _rig.AddEnemy(100);
    const PvpEnemyModel topBefore = _rig.data->Model()[0];
    const PvpEnemyModel bottomBefore = _rig.data->Model()[1];

    EXPECT_FALSE(_rig.games->SetAsWinner(top, _after, false));
    EXPECT_FALSE(_rig.games->SetAsLoose(bottom, _after, false));

    EXPECT_EQ(_rig.data->Model()[0], topBefore);
    EXPECT_EQ(_rig.data->Model()[1], bottomBefore);
    // The same opponent's win is accepted once leaving is allowed, so the flag alone caused the
    // refusal above.
    EXPECT_TRUE(_rig.games->SetAsWinner(top, _after, true));
    EXPECT_EQ(_rig.leagues.GetLeague(_after.Score), 1);
    // An id that is not in the database returns false even when leaving is allowed.
    EXPECT_FALSE(_rig.games->SetAsWinner(77, _after, true));
}

}  // namespace
}  // namespace brevok::Pvp
