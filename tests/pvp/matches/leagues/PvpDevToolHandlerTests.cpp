// The "PVP" developer page: the highest league moves within the leagues and the player's league
// follows at once; results are counted; the force buttons set and re-evaluate availability.
#include <gtest/gtest.h>

#include "pvp/matches/devtools/PvpDevToolHandler.h"
#include "pvp/matches/leagues/PvpPlayerDataController.h"
#include "pvp/matches/leagues/PvpPlayerLeagueController.h"
#include "pvp/matches/support/PvpRig.h"

namespace brevok::Pvp {
namespace {

class RecordingAvailability final : public IPvpAvailability {
public:
    [[nodiscard]] bool IsAvailable() const override { return available; }
    [[nodiscard]] bool IsForceAvailable() const override { return force; }
    void SetForceAvailable(bool value) override { force = value; }
    void CheckAvailableState(bool withForce) override {
        if (withForce) {
            available = force;
        }
    }
    bool available = false;
    bool force = false;
};

class PvpDevToolHandlerTest : public ::testing::Test {
protected:
    PvpDevToolHandlerTest() { _playerLeague.Initialize(); }
    ~PvpDevToolHandlerTest() override { _playerLeague.Dispose(); }

    testing::PvpRig _rig;
    testing::FakeScore _score;
    RecordingAvailability _availability;
    PvpPlayerDataController _player{_rig.store, _rig.names, _rig.namesConfig, _rig.tools};
    PvpPlayerLeagueController _playerLeague{_score, _player, _rig.leagues};
    PvpDevToolHandler _page{nullptr, _availability, _player, _rig.leagues, _score};
};

// The score is not touched here: raising the highest league alone moves the player's league from 0
// to 2.
TEST_F(PvpDevToolHandlerTest, IncTwiceTakesThePlayerToLeagueTwoAndTheLeaguesBoundIt) {
    _page.ChangeHighestLeague(1);
    _page.ChangeHighestLeague(1);
    EXPECT_EQ(_player.HighestLeague(), 2);
    EXPECT_EQ(_playerLeague.League(), 2);

    // Five more steps from 2 would reach 7, but the rig's last league is 4, so the value stops
    // there.
    for (int i = 0; i < 5; ++i) {
        _page.ChangeHighestLeague(1);
    }
    EXPECT_EQ(_player.HighestLeague(), 4);
    _page.ResetHighestLeague();
    // Stepping down from the reset value 0 must stay at 0 and not reach -1.
    _page.ChangeHighestLeague(-1);
    EXPECT_EQ(_player.HighestLeague(), 0);
}

TEST_F(PvpDevToolHandlerTest, ResultsAreCountedAndForceOpensAndClosesPvp) {
    _page.AddGameResult(true);
    _page.AddGameResult(false);
    EXPECT_EQ(_player.WinsCount(), 1);
    EXPECT_EQ(_player.LosesCount(), 1);

    // Availability starts out false, so the first check proves that the page changed it, and the
    // second that the change can be undone.
    _page.SetForce(true);
    EXPECT_TRUE(_availability.IsAvailable());
    _page.SetForce(false);
    EXPECT_FALSE(_availability.IsAvailable());
}

}  // namespace
}  // namespace brevok::Pvp
