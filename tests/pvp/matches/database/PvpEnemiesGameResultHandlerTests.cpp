// The end of a PvP match settles its opponents at once: the player's win makes every one lose and
// the changed scores are on disk before the app could be killed; leaving, closing and battles of
// other modes change nothing.
#include <gtest/gtest.h>

#include "battle/forces/ForcesBalance.h"
#include "battle/levels/ILevelController.h"
#include "battle/modes/GameplayConfig.h"
#include "battle/modes/GameplayConfigProvider.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "platform/ui/SignalService.h"
#include "pvp/matches/database/PvpActiveEnemiesController.h"
#include "pvp/matches/database/PvpEnemiesGameResultHandler.h"
#include "pvp/matches/support/PvpRig.h"

namespace brevok::Pvp {
namespace {

using Gameplays::StopType;

// A level controller with no level loaded. The mode can be changed, so a test can move the same
// handler from PvP to another mode.
class Levels final : public Gameplays::ILevelController {
public:
    [[nodiscard]] Gameplays::LevelInfo* CurrentLevel() const override { return nullptr; }
    [[nodiscard]] Gameplays::EGameMode GameMode() const override { return mode; }
    Gameplays::EGameMode mode = Gameplays::EGameMode::PVP;
};

// Two opponents are stored, saved and named as the active ones before the handler is initialized.
// Each test then raises GameStopped on the real state controller, with no battle running, and
// looks at the database in memory and on disk to see what the handler did.
class PvpEnemiesGameResultHandlerTest : public ::testing::Test {
protected:
    PvpEnemiesGameResultHandlerTest() {
        _first = _rig.AddEnemy(300);
        _second = _rig.AddEnemy(320);
        // Saving here gives the file a known start with scores of 300 and 320 and no games.
        // Without it, a test could not tell an untouched file from one that was never written.
        _rig.data->Save();
        _active.SetActiveEnemies(
            {{app::PlayerType::Second, _first, 2}, {app::PlayerType::Third, _second, 2}});
        _handler.Initialize();
    }
    // The destructor's body runs before the members are destroyed, so the handler is disposed
    // while the controllers it was given still exist.
    ~PvpEnemiesGameResultHandlerTest() override { _handler.Dispose(); }

    // Members are built in the order they are declared, and many take references to earlier ones.
    // The handler must stay below everything passed to it.
    testing::PvpRig _rig;
    platform::SignalService _signals{_rig.clock};
    Gameplays::EventUIDispatcher _ui{_signals};
    Gameplays::BattleClock _battleClock{_rig.loop};
    Gameplays::GameplayStateController _gameplay{_ui, _rig.loop, _battleClock};
    Gameplays::GameplayConfig _gameplayConfig;
    Gameplays::GameplayConfigProvider _gameplayConfigs{_gameplayConfig, nullptr};
    Gameplays::ForcesBalance _forces{_gameplay, _gameplayConfigs, nullptr, nullptr};
    Levels _levels;
    PvpActiveEnemiesController _active;
    PvpEnemiesGameResultHandler _handler{_gameplay, _levels, _forces, _active, *_rig.games, *_rig.data};
    int _first = 0;
    int _second = 0;
};

TEST_F(PvpEnemiesGameResultHandlerTest, APlayersWinMakesEveryOpponentLoseAndIsOnDiskAtOnce) {
    _gameplay.GameStopped.Invoke(StopType::Win);

    // The test never saves after the match ends, so the counts found in the file were written
    // while the handler dealt with the event.
    const std::vector<PvpEnemyModel> saved = _rig.FileEnemies();
    ASSERT_EQ(saved.size(), 2u);
    for (const PvpEnemyModel& enemy : saved) {
        EXPECT_EQ(enemy.LosesCount, 1);
        EXPECT_EQ(enemy.GamesCount, 1);
    }
    EXPECT_LT(saved[0].Score, 300);
    // Comparing whole models shows that the file is not behind memory in any compared field, not
    // just in the counters checked above.
    EXPECT_EQ(saved, _rig.data->Model().Enemies());
}

TEST_F(PvpEnemiesGameResultHandlerTest, ALossLetsOnlyTheBotsStillAliveWin) {
    // Without a level no bot is alive: each opponent loses.
    _gameplay.GameStopped.Invoke(StopType::Lose);

    // The result is read from the file again, so a lost match has to be saved as promptly as a won
    // one.
    for (const PvpEnemyModel& enemy : _rig.FileEnemies()) {
        EXPECT_EQ(enemy.LosesCount, 1);
        EXPECT_EQ(enemy.WinsCount, 0);
    }
}

TEST_F(PvpEnemiesGameResultHandlerTest, LeavingClosingAndOtherModesChangeNothing) {
    // This is a copy, so it keeps the old scores and counters even if the handler changes the
    // database.
    const std::vector<PvpEnemyModel> before = _rig.data->Model().Enemies();
    _gameplay.GameStopped.Invoke(StopType::Leave);
    _gameplay.GameStopped.Invoke(StopType::Close);
    // A win in PvP does change the opponents, as the first test shows, so here only the mode can
    // be what holds it back.
    _levels.mode = Gameplays::EGameMode::MAIN_SAGA;
    _gameplay.GameStopped.Invoke(StopType::Win);

    EXPECT_EQ(_rig.data->Model().Enemies(), before);
    // The constructor saved this same state, so the file must still match it.
    EXPECT_EQ(_rig.FileEnemies(), before);
}

}  // namespace
}  // namespace brevok::Pvp
