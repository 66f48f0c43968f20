// The leaderboard's actions: "leaderbord_action" with the action, the league's name term, the score
// over what the next league needs and the player's place; "win" reports the player's own league.
#include <gtest/gtest.h>

#include "pvp/matches/support/PvpLeaderboardRig.h"

namespace brevok::Pvp {
namespace {

// Drives one handler through open, win and take-reward calls and checks the event each call sends.
// The fixture swaps the rig's leagues for three named ones before the test body runs. The test
// then sets a score, makes one call and reads the newest recorded event, so events pile up in the
// rig from case to case.
class PvpLeaderboardActionAnalyticsHandlerTest : public ::testing::Test {
protected:
    PvpLeaderboardActionAnalyticsHandlerTest() {
        // Thresholds 0, 300, 700; the last league is left at 1200.
        std::vector<PvpLeagueConfig>& leagues = _board.rig.leaguesConfig.LeagueConfigs;
        // Entry scores add up: 0, then 0 + 300 = 300, then 300 + 400 = 700. No league follows the
        // last, so its own 500 sets the target: 700 + 500 = 1200.
        leagues = {testing::League(0, 0), testing::League(300, 0), testing::League(400, 500)};
        leagues[0].LocalizedName = "pvp_league_bronze";
        leagues[1].LocalizedName = "pvp_league_silver";
        leagues[2].LocalizedName = "pvp_league_gold";
    }

    testing::PvpLeaderboardRig _board;
};

TEST_F(PvpLeaderboardActionAnalyticsHandlerTest, EachActionReportsItsLeagueScoreAndPlace) {
    struct Case {
        int score;
        std::function<void(Analytics::PvpLeaderboardActionAnalyticsHandler&)> track;
        const char* action;
        const char* leagueName;
        const char* points;
    };
    // Open and take-reward use the league they are given, so 320 in league 0 gives 320/300,
    // uncapped. Win takes none: 320 lies between 300 and 700, hence silver.
    const Case cases[] = {
        {120, [](auto& handler) { handler.TrackOpen(0); }, "open", "pvp_league_bronze", "120/300"},
        {320, [](auto& handler) { handler.TrackOpen(0); }, "open", "pvp_league_bronze", "320/300"},
        {320, [](auto& handler) { handler.TrackWin(); }, "win", "pvp_league_silver", "320/700"},
        {120, [](auto& handler) { handler.TrackTakeReward(2); }, "take_reward", "pvp_league_gold", "120/1200"},
    };

    for (const Case& c : cases) {
        _board.score.Set(c.score);
        c.track(_board.actions);

        const auto sent = _board.Actions();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back().parameters.at("action"), c.action);
        EXPECT_EQ(sent.back().parameters.at("league_name"), c.leagueName) << c.action;
        EXPECT_EQ(sent.back().parameters.at("points"), c.points) << c.action;
        EXPECT_EQ(sent.back().parameters.at("place"), std::to_string(_board.board.Place())) << c.action;
    }
    // The checks above read just the newest event and would miss a call that sent two.
    EXPECT_EQ(_board.Actions().size(), std::size(cases));
}

}  // namespace
}  // namespace brevok::Pvp
