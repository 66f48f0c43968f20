// A gold rush in the composed game on a campaign level: its mines are placed and shown on neutral
// buildings, the player's mine scores at the shipped rate, and the battle goes on until a target.
#include <gtest/gtest.h>

#include <vector>

#include "app/types/PlayerType.h"
#include "battle/buildings/Building.h"
#include "battle/objectives/CombatObjectives.h"
#include "battle/objectives/CombatObjectivesService.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "battle/views/BuildingView.h"
#include "battle/views/BuildingViewsRegistry.h"
#include "battle_rules/objectives/gold_rush/GoldRushObjectiveConfig.h"
#include "battle_rules/objectives/gold_rush/GoldRushObjectiveRuntime.h"
#include "composition/support/ComposedCampaign.h"

namespace project {
namespace {

using app::PlayerType;
using composition_testing::ComposedCampaign;
using namespace brevok;
namespace Objectives = brevok::Gameplays::CombatObjectives;

// The mines are checked as the start leaves them, then one is handed to the player and the score
// is compared with the battle time that has really passed.
TEST(GoldRushObjectiveCompositionTest, AGoldRushBattleShowsItsMinesAndScoresTheirHolder) {
    ComposedCampaign game(4);
    ASSERT_TRUE(ComposedCampaign::IsLoaded());
    platform::di::Container& container = game.Container();
    // Mines are placed when the battle starts, so the objective has to be chosen before the
    // signals below.
    container.Resolve<Gameplays::CombatObjectiveRuntimeContext>().SetOverrideObjectiveType(
        Gameplays::ECombatObjectiveType::GOLD_RUSH);
    auto& ui = container.Resolve<Gameplays::EventUIDispatcher>();
    ui.RaiseStreamSignal(Gameplays::Signals::UI::CountdownFinished);
    ui.RaiseStreamSignal(Gameplays::Signals::UI::Started);
    ASSERT_TRUE(container.Resolve<Gameplays::GameplayStateController>().IsGameStarted());

    auto& runtime = container.Resolve<Objectives::GoldRushObjectiveRuntime>();
    const auto& config = container.Resolve<Objectives::GoldRushObjectiveConfig>();
    const std::vector<Gameplays::Building*> mines = runtime.MineBuildings();
    ASSERT_FALSE(mines.empty());
    // The configured count is an upper limit, not an exact number, so fewer mines also pass; the
    // assertion above rules out none.
    EXPECT_LE(static_cast<int>(mines.size()), config.MineCount());
    auto& views = container.Resolve<Gameplays::BuildingViewsRegistry>();
    for (Gameplays::Building* mine : mines) {
        EXPECT_EQ(mine->Owner(), PlayerType::Neutral);
        EXPECT_NE(runtime.MineViewOf(*mine), nullptr) << "the mine is shown";
        ASSERT_NE(views.ViewOf(*mine), nullptr);
        // The building's own sprite must be hidden while the mine is shown, or both would be drawn
        // in the same place.
        EXPECT_FALSE(views.ViewOf(*mine)->SkinSetter().IsBuildingSpriteVisible());
    }

    // The owner is changed directly, without a fighter, so scoring begins at a known moment. Until
    // now all mines were neutral, which is why the player's whole score can be put down to this
    // one.
    mines[0]->ChangeOwnerByOccupy(PlayerType::Player);
    auto& clock = container.Resolve<Gameplays::BattleClock>();
    // Time is measured in clock steps and not in frames, so the result holds even if a frame does
    // not advance the clock by exactly one step. For example, 60 steps of 1/60 second at a rate of
    // 2 per second give a score of 2.
    const auto stepsBefore = clock.Steps();
    for (int frame = 0; frame < 60; ++frame) {
        game.Step();
    }
    const double seconds = static_cast<double>(clock.Steps() - stepsBefore) * clock.StepLength();

    EXPECT_NEAR(runtime.GetScore(PlayerType::Player), seconds * config.MiningRate(), 1e-3);
    // One second or so of mining must leave the target score out of reach, so the objective is
    // still open.
    EXPECT_FALSE(container.Resolve<Gameplays::CombatObjectivesService>().Evaluate().IsCompleted());
}

}  // namespace
}  // namespace project
