// Scores to leagues: cumulative thresholds, leagues past the configured ones adding the last
// league's leave score, and a score below the first threshold in no league.
#include <gtest/gtest.h>

#include "pvp/matches/leagues/PvpLeaguesController.h"
#include "pvp/matches/support/PvpRig.h"

namespace brevok::Pvp {
namespace {

using testing::League;

// Checks both directions of the league arithmetic, from a league index to its entry score and from
// a score to its league plus the points above that entry. Lookups by index come in two forms: one
// clamps to the nearest configured league, the other reports failure.
TEST(PvpLeaguesControllerTest, ThresholdsAddUpAndLeaguesPastTheLastAddItsLeaveScore) {
    PvpLeaguesConfig config;
    config.LeagueConfigs = {League(0, 0), League(100, 0), League(150, 300)};
    const PvpLeaguesController leagues(config);

    // The first entry belongs to league -1, hence the index shift by one below. Leagues 3 and 4
    // are not configured and add 300 each: 250 + 300 = 550, then 850.
    const int thresholds[] = {0, 0, 100, 250, 550, 850};
    for (int league = -1; league <= 4; ++league) {
        EXPECT_EQ(leagues.NeedScoreForLeague(league), thresholds[league + 1]) << league;
    }
    struct Case {
        int score;
        int league;
        int above;
    };
    // 1000 is past the computed entry of league 3, yet a score never leads beyond the last
    // configured league: it stays in 2 with 1000 - 250 = 750 above.
    for (const Case& c : {Case{0, 0, 0}, Case{99, 0, 99}, Case{100, 1, 0}, Case{249, 1, 149}, Case{250, 2, 0},
                          Case{1000, 2, 750}}) {
        // No case expects -1, so a result that was never written would show up.
        int above = -1;
        EXPECT_EQ(leagues.GetLeague(c.score, above), c.league) << c.score;
        EXPECT_EQ(above, c.above) << c.score;
    }
}

TEST(PvpLeaguesControllerTest, AScoreBelowTheFirstThresholdHasNoLeagueAndConfigsClamp) {
    PvpLeaguesConfig config;
    config.LeagueConfigs = {League(10, 0, "first"), League(100, 0, "second")};
    const PvpLeaguesController leagues(config);

    int above = 0;
    // With no league to subtract, the whole score comes back as the points above.
    EXPECT_EQ(leagues.GetLeague(9, above), -1);
    EXPECT_EQ(above, 9);
    EXPECT_EQ(leagues.GetLeagueConfig(-3).BotsData().PresetId, "first");
    EXPECT_EQ(leagues.GetLeagueConfig(9).BotsData().PresetId, "second");
    const PvpLeagueConfig* found = nullptr;
    // Two leagues make 0 and 1 the valid indexes, so 2 is refused here although the clamping
    // lookup accepts 9.
    EXPECT_FALSE(leagues.TryGetLeagueConfig(2, found));
    EXPECT_TRUE(leagues.TryGetLeagueConfig(1, found));
}

}  // namespace
}  // namespace brevok::Pvp
