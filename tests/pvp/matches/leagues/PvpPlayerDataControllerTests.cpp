// The PvP profile: a first start saves a new profile at once and the next reads it back; the game
// counters follow wins and losses; a nickname must match the pattern as a whole; a broken record
// starts over and a stored nickname the pattern refuses is replaced.
#include <gtest/gtest.h>

#include "pvp/matches/leagues/PvpPlayerDataController.h"
#include "pvp/matches/leagues/PvpPlayerLeagueController.h"
#include "pvp/matches/support/PvpRig.h"
#include "support/LogCapture.h"

namespace brevok::Pvp {
namespace {

// Checks the player's profile through its whole life: creation, counting, renaming, reloading and
// recovery from bad data. Controllers made in one test share the rig's store, so making a second
// one acts as a restart and shows what was really written. The last test places a league
// controller on top of the profile to show how the highest league reached holds the player's
// league up.
class PvpPlayerDataControllerTest : public ::testing::Test {
protected:
    PvpPlayerDataController Make() {
        return PvpPlayerDataController(_rig.store, _rig.names, _rig.namesConfig, _rig.tools);
    }

    testing::PvpRig _rig;
};

TEST_F(PvpPlayerDataControllerTest, AFirstStartSavesANewProfileAndTheNextReadsItBack) {
    // The first controller is destroyed when the lambda returns, so the second can get the same
    // nickname only from the store.
    const std::string nickname = [&] {
        PvpPlayerDataController first = Make();
        EXPECT_TRUE(_rig.store.HasKey(PvpPlayerDataController::PlayerKey));
        EXPECT_EQ(first.Model().LastGameTime, _rig.tools.now);
        return first.Nickname();
    }();
    EXPECT_EQ(nickname.rfind("Player", 0), 0u);

    const PvpPlayerDataController second = Make();

    EXPECT_EQ(second.Nickname(), nickname);
}

TEST_F(PvpPlayerDataControllerTest, WinLossLossCountsAndALeftBattleOnlyCountsItsStart) {
    PvpPlayerDataController player = Make();
    // Starts and results are counted apart: two starts give GamesCount 2 although three results
    // arrive. One win and two losses give 1 - 2 = -1, and the first loss ends the winning streak.
    // The last start has no result and leaves wins, losses and streaks alone.
    player.IncGamesCount(false);
    player.AddGameResult(true, true);
    player.AddGameResult(false, true);
    player.AddGameResult(false, false);
    player.IncGamesCount(false);

    const PvpPlayerModel& model = player.Model();
    EXPECT_EQ(model.WinsCount, 1);
    EXPECT_EQ(model.LosesCount, 2);
    EXPECT_EQ(model.WinsLosesCount, -1);
    EXPECT_EQ(model.WinsInRowCount, 0);
    EXPECT_EQ(model.LosesInRowCount, 2);
    EXPECT_EQ(model.GamesCount, 2);
    EXPECT_EQ(model.TryToWinCount, 1);
    // Parsing the stored text and comparing whole models shows that the last change was saved too,
    // with no explicit save call.
    PvpPlayerModel stored;
    std::string error;
    ASSERT_TRUE(
        PvpPlayerModel::TryParse(_rig.store.GetString(PvpPlayerDataController::PlayerKey), stored, error));
    EXPECT_EQ(stored, model);
}

TEST_F(PvpPlayerDataControllerTest, ANicknameMustMatchThePatternAsAWhole) {
    _rig.namesConfig.PlayerNicknameRegex = "[a-z]{3,5}";
    PvpPlayerDataController player = Make();
    struct Case {
        const char* text;
        bool valid;
    };
    // "abc1", "<b>abc</b>" and "abcdef" each contain a piece that fits the pattern, so a search in
    // place of a full match would wrongly accept them.
    for (const Case& c :
         {Case{"abc", true}, Case{"abcde", true}, Case{"abc1", false}, Case{"<b>abc</b>", false},
          Case{"ab", false}, Case{"abcdef", false}, Case{"", false}}) {
        EXPECT_EQ(player.ValidateNickname(c.text), c.valid) << c.text;
    }
    EXPECT_FALSE(player.TrySetNickname("x abc", false));
    EXPECT_TRUE(player.TrySetNickname("bob", false));
    EXPECT_EQ(Make().Nickname(), "bob");
}

TEST_F(PvpPlayerDataControllerTest, ABrokenRecordStartsOverAndARefusedNicknameIsReplaced) {
    _rig.store.SetString(PvpPlayerDataController::PlayerKey, "{\"Nickname\":");
    // The capture must exist before Make, because the record is read and the error logged during
    // construction.
    testing_support::LogCapture log;
    const PvpPlayerDataController restarted = Make();
    EXPECT_EQ(restarted.WinsCount(), 0);
    ASSERT_FALSE(log.Errors().empty());
    EXPECT_EQ(log.Errors().front().rfind("PvpPlayerDataController->IsValidData: [", 0), 0u);

    // This record parses, so just the empty nickname is replaced and the four wins survive.
    _rig.store.SetString(PvpPlayerDataController::PlayerKey, "{\"Nickname\":\"\",\"WinsCount\":4}");
    const PvpPlayerDataController renamed = Make();
    EXPECT_EQ(renamed.WinsCount(), 4);
    EXPECT_FALSE(renamed.Nickname().empty());
}

TEST_F(PvpPlayerDataControllerTest, ThePlayersLeagueNeverFallsBelowTheHighestReached) {
    PvpPlayerDataController player = Make();
    testing::FakeScore score;
    // 300 lies between the entries 250 and 500, which puts the player in league 2 from the start.
    score.amount = 300;
    PvpPlayerLeagueController league(score, player, _rig.leagues);
    std::vector<int> changes;
    league.LeagueChanged.Subscribe([&changes](int value) { changes.push_back(value); });

    league.Initialize();
    // By score alone 120 means league 1, but the highest league reached keeps the player in 2. The
    // points above its entry then turn negative, 120 - 250 = -130, and no second change is
    // announced.
    score.Set(120);

    EXPECT_EQ(league.League(), 2);
    EXPECT_EQ(player.HighestLeague(), 2);
    int total = 0;
    int above = 0;
    EXPECT_EQ(league.GetPlayerLeague(total, above), 2);
    EXPECT_EQ(above, 120 - 250);
    EXPECT_EQ(changes, std::vector<int>{2});
    league.Dispose();
}

}  // namespace
}  // namespace brevok::Pvp
