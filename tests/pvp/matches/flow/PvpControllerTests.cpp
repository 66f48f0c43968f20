// The PvP match around the battle: the level is ready only once the chosen level is the one
// instantiated, and only a PvP battle's win or loss reaches the profile; a win is also the
// leaderboard's "win" action.
#include <gtest/gtest.h>

#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "platform/ui/SignalService.h"
#include "pvp/matches/flow/PvpController.h"
#include "pvp/matches/flow/PvpLevelsSystem.h"
#include "pvp/matches/leagues/PvpPlayerDataController.h"
#include "pvp/matches/support/PvpLeaderboardRig.h"

namespace brevok::Pvp {
namespace {

// Stands in for the battle's level controller. A test sets the mode field and raises the inherited
// LevelChanged itself; there is no current level to ask for.
class FakeLevelController final : public Gameplays::ILevelController {
public:
    [[nodiscard]] Gameplays::LevelInfo* CurrentLevel() const override { return nullptr; }
    [[nodiscard]] Gameplays::EGameMode GameMode() const override { return mode; }
    Gameplays::EGameMode mode = Gameplays::EGameMode::PVP;
};

// Members are built in the order written, and the controller comes last because it takes
// references to those above. The names rig and player are references into board, so board has to
// stay first.
class PvpControllerTest : public ::testing::Test {
protected:
    testing::PvpLeaderboardRig board;
    testing::PvpRig& rig = board.rig;
    // With a single level in the catalogue the draw can give nothing but pvp_a, whatever the seed,
    // so the tests know which id will be chosen.
    PvpLevelsConfigs levels = PvpLevelsConfigs::Load(
        nlohmann::json::parse(R"({"levels":[{"id":"pvp_a","level":"levels/a"}]})"), "test");
    PvpRandomSeed seed{7};
    PvpLevelsSystem levelsSystem{levels, seed};
    FakeLevelController levelController;
    platform::SignalService signals{rig.clock};
    Gameplays::EventUIDispatcher ui{signals};
    Gameplays::BattleClock battleClock{rig.loop};
    Gameplays::GameplayStateController state{ui, rig.loop, battleClock};
    PvpPlayerDataController& player = board.player;
    PvpController controller{levelsSystem, levelController, state, player, board.actions};
};

TEST_F(PvpControllerTest, TheLevelIsReadyOnceTheChosenLevelIsInstantiated) {
    controller.Initialize();
    // The controller reads only the level's id; the level itself is never touched.
    alignas(Gameplays::LevelInfo) unsigned char storage[sizeof(Gameplays::LevelInfo)] = {};
    Gameplays::LevelInfo& level = *reinterpret_cast<Gameplays::LevelInfo*>(storage);

    controller.StartPvpLevel();
    // Readiness is saved after each step, because the second StartPvpLevel below clears it before
    // the expectations run.
    const bool atStart = controller.IsPvpLevelReady();
    // A level with another id is instantiated first: the controller has to compare ids and not
    // take the first change it hears of.
    levelController.LevelChanged.Invoke("level_05", level);
    const bool afterOther = controller.IsPvpLevelReady();
    levelController.LevelChanged.Invoke("pvp_a", level);
    const bool afterChosen = controller.IsPvpLevelReady();
    // The new draw gives pvp_a again, yet readiness must drop: the earlier instantiation does not
    // count for a new start, which waits for a LevelChanged of its own.
    controller.StartPvpLevel();

    EXPECT_FALSE(atStart);
    EXPECT_FALSE(afterOther);
    EXPECT_TRUE(afterChosen);
    EXPECT_FALSE(controller.IsPvpLevelReady());
    controller.Dispose();
}

// The signal is raised directly, with no battle run. Leave and Close show that a stop alone counts
// for nothing, and the saga win shows that the mode is checked as well.
TEST_F(PvpControllerTest, OnlyAPvpWinOrLossCounts) {
    struct Case {
        Gameplays::EGameMode mode;
        Gameplays::StopType stop;
        int wins;
        int loses;
    };
    const Case cases[] = {{Gameplays::EGameMode::PVP, Gameplays::StopType::Win, 1, 0},
                          {Gameplays::EGameMode::PVP, Gameplays::StopType::Lose, 0, 1},
                          {Gameplays::EGameMode::PVP, Gameplays::StopType::Leave, 0, 0},
                          {Gameplays::EGameMode::PVP, Gameplays::StopType::Close, 0, 0},
                          {Gameplays::EGameMode::MAIN_SAGA, Gameplays::StopType::Win, 0, 0}};
    // One controller and one profile serve all the cases, so totals keep growing. These three hold
    // the totals after the previous case, and each check looks at the difference: after the first
    // win the list has 1 action, and the loss must add 1 - 1 = 0.
    std::size_t actions = 0;
    controller.Initialize();
    int wins = 0;
    int loses = 0;
    for (const Case& c : cases) {
        // Has to be set before the signal, since the controller looks at the mode while handling
        // the stop.
        levelController.mode = c.mode;

        state.GameStopped.Invoke(c.stop);

        EXPECT_EQ(player.WinsCount() - wins, c.wins) << static_cast<int>(c.stop);
        EXPECT_EQ(player.LosesCount() - loses, c.loses) << static_cast<int>(c.stop);
        // An ASSERT because back() below needs an entry to exist. It also shows that a loss,
        // though counted in the profile, records no action.
        ASSERT_EQ(board.Actions().size() - actions, static_cast<std::size_t>(c.wins)) << static_cast<int>(c.stop);
        if (c.wins > 0) {
            EXPECT_EQ(board.Actions().back().parameters.at("action"), "win");
        }
        actions = board.Actions().size();
        wins = player.WinsCount();
        loses = player.LosesCount();
    }
    controller.Dispose();
}

}  // namespace
}  // namespace brevok::Pvp
