// Filling and trimming a league: new opponents score inside the league, trimming drops the first
// ones in database order, the leader ends one point below the next league, and only a fill or a
// trim is announced.
#include <gtest/gtest.h>

#include "pvp/matches/support/PvpRig.h"

namespace brevok::Pvp {
namespace {

class PvpEnemiesControllerTest : public ::testing::Test {
protected:
    std::vector<PvpEnemyModel> InLeague(int league) {
        std::vector<PvpEnemyModel> enemies;
        _rig.enemies->GetEnemiesInLeague(enemies, league);
        return enemies;
    }

    testing::PvpRig _rig;
    // The league number of each announcement in turn, so a test can check both how many there were
    // and for which league.
    std::vector<int> _announced;
};

TEST_F(PvpEnemiesControllerTest, ALeagueAskedForFiveWithTwoGetsThreeAndItsLeaderIsPinned) {
    // League 1 runs from 100 up to but not including 250. It holds 130 and 200, while 50 falls in
    // league 0, so three opponents are missing from the five asked for.
    _rig.AddEnemy(130);
    _rig.AddEnemy(200);
    _rig.AddEnemy(50);
    _rig.enemies->EnemiesInLeagueChanged.Subscribe([this](int league) { _announced.push_back(league); });

    _rig.enemies->NormalizeEnemiesCountInLeague(1, 5, true, false);

    const std::vector<PvpEnemyModel> league = InLeague(1);
    ASSERT_EQ(league.size(), 5u);
    int highestOthers = 0;
    // The two added by hand come first in database order, so the new ones start at index 2. The
    // upper bound also admits one of them being pinned at 249.
    for (std::size_t i = 2; i < league.size(); ++i) {
        EXPECT_GE(league[i].Score, 100);
        EXPECT_LT(league[i].Score, 250);
        EXPECT_EQ(league[i].GamesCount, 0);
        EXPECT_FALSE(league[i].Nickname.empty());
    }
    for (const PvpEnemyModel& enemy : league) {
        if (enemy.Score != 249) {
            highestOthers = std::max(highestOthers, enemy.Score);
        }
    }
    const auto leader =
        std::count_if(league.begin(), league.end(), [](const PvpEnemyModel& e) { return e.Score == 249; });
    // At least one and not exactly one, because a new opponent may land on 249 without being the
    // leader.
    EXPECT_GE(leader, 1);
    EXPECT_LE(highestOthers, 249);
    // The score alone cannot tell the leader apart, but pinning also sets its last game time to
    // one past the rig's current time.
    const auto pinned = std::find_if(league.begin(), league.end(), [this](const PvpEnemyModel& e) {
        return e.LastGameTime == _rig.tools.now + 1;
    });
    ASSERT_NE(pinned, league.end());
    EXPECT_EQ(pinned->Score, 249);
    EXPECT_EQ(_announced, std::vector<int>{1});
    EXPECT_EQ(InLeague(0).size(), 1u);
}

TEST_F(PvpEnemiesControllerTest, TheFirstOfEqualHighestScoresIsPinned) {
    const int first = _rig.AddEnemy(200);
    _rig.AddEnemy(200);

    // Two are asked for and two are there, so nothing is filled or trimmed and only the pin is
    // seen: the first 200 becomes 249 and the second stays.
    _rig.enemies->NormalizeEnemiesCountInLeague(1, 2, true, true);

    PvpEnemyModel enemy;
    ASSERT_TRUE(_rig.enemies->TryGetEnemy(first, enemy));
    EXPECT_EQ(enemy.Score, 249);
    EXPECT_EQ(InLeague(1)[1].Score, 200);
}

TEST_F(PvpEnemiesControllerTest, TrimmingDropsTheFirstOpponentsInDatabaseOrder) {
    std::vector<int> ids;
    for (int i = 0; i < 12; ++i) {
        ids.push_back(_rig.AddEnemy(300 + i));
    }
    _rig.enemies->EnemiesInLeagueChanged.Subscribe([this](int league) { _announced.push_back(league); });

    // With the last argument false the surplus is left alone: all twelve stay and nothing is
    // announced.
    _rig.enemies->NormalizeEnemiesCountInLeague(2, 9, true, false);
    EXPECT_TRUE(_announced.empty());
    EXPECT_EQ(InLeague(2).size(), 12u);

    _rig.enemies->NormalizeEnemiesCountInLeague(2, 9, true, true);

    const std::vector<PvpEnemyModel> league = InLeague(2);
    ASSERT_EQ(league.size(), 9u);
    // Twelve cut to nine loses the first three, scored 300 to 302, so ids[3] with 303 now comes
    // first.
    EXPECT_EQ(league.front().Id, ids[3]);
    // The highest, 311, was raised to 499, one below the next league at 500.
    EXPECT_EQ(league.back().Score, 499);
    EXPECT_EQ(_announced, std::vector<int>{2});
    EXPECT_EQ(_rig.FileEnemies().size(), 9u);
}

}  // namespace
}  // namespace brevok::Pvp
