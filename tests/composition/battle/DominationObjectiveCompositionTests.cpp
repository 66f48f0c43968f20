// A campaign battle of the composed game played under domination: the objective activates at the
// start with the requirement of the level's stage, follows every capture the bots make, and its
// interest modifier is among those the bots ask.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/types/PlayerType.h"
#include "battle/buildings/Building.h"
#include "battle/levels/LevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/objectives/CombatObjectives.h"
#include "battle/objectives/CombatObjectivesService.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/signals/UISignals.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "battle_rules/objectives/domination/DominationBotInterestModifier.h"
#include "battle_rules/objectives/domination/DominationObjectiveConfig.h"
#include "battle_rules/objectives/domination/DominationObjectiveRuntime.h"
#include "bots/commands/IBotCommandInterestModifier.h"
#include "composition/support/ComposedCampaign.h"

namespace project {
namespace {

using app::PlayerType;
using composition_testing::ComposedCampaign;
using namespace brevok::Gameplays;
namespace Objectives = brevok::Gameplays::CombatObjectives;

// The battle runs without any input from the player, so ownership changes come from the bots. The
// runtime's snapshot is then compared with a fresh count over the level's buildings.
TEST(DominationObjectiveCompositionTest, ACampaignBattleUnderDominationFollowsTheStagesOwners) {
    ComposedCampaign game(4);
    ASSERT_TRUE(ComposedCampaign::IsLoaded());
    platform::di::Container& container = game.Container();
    // The type is chosen before the battle starts, as the objective is set up at the start.
    container.Resolve<CombatObjectiveRuntimeContext>().SetOverrideObjectiveType(
        ECombatObjectiveType::DOMINATION);
    auto& runtime = container.Resolve<Objectives::DominationObjectiveRuntime>();
    const auto& config = container.Resolve<Objectives::DominationObjectiveConfig>();
    const auto modifiers = container.ResolveAll<brevok::Bots::IBotCommandInterestModifier>();
    LevelInfo* level = container.Resolve<LevelController>().CurrentLevel();
    ASSERT_NE(level, nullptr);
    // The list is taken before the battle, but it holds pointers, so the owners read through it at
    // the end are the current ones.
    const auto buildings = level->CurrentBuildings();

    auto& ui = container.Resolve<EventUIDispatcher>();
    ui.RaiseStreamSignal(Signals::UI::CountdownFinished);
    ui.RaiseStreamSignal(Signals::UI::Started);
    auto& clock = container.Resolve<BattleClock>();
    auto& state = container.Resolve<GameplayStateController>();
    int captures = 0;
    // Subscribing after the start signals keeps a snapshot published during the start out of the
    // count. What is counted is snapshot changes, whatever their cause.
    const platform::SubscriptionId followed = runtime.SnapshotChanged.Subscribe(
        [&](const Objectives::DominationObjectiveSnapshot&) { ++captures; });
    // Stepping ends at 30 seconds of battle time or when the battle is over, whichever comes
    // first, so the loop cannot run on after a decision.
    while (state.IsGameStarted() && clock.Time() < 30.0) {
        game.Step();
    }

    EXPECT_EQ(container.Resolve<CombatObjectivesService>().CurrentObjectiveType(),
              ECombatObjectiveType::DOMINATION);
    // The list holds the modifiers of all features behind one interface; the cast picks out the
    // domination one wherever it stands.
    EXPECT_TRUE(
        std::any_of(modifiers.begin(), modifiers.end(), [](brevok::Bots::IBotCommandInterestModifier* m) {
            return dynamic_cast<Objectives::DominationBotInterestModifier*>(m) != nullptr;
        }));
    const Objectives::DominationObjectiveSnapshot& snapshot = runtime.Snapshot();
    ASSERT_TRUE(snapshot.IsActive);
    // Without at least one change, the counts below would merely repeat the starting position and
    // say nothing about following captures.
    EXPECT_GT(captures, 0);
    // The expected value comes from the same function the runtime offers, so this checks the
    // inputs, namely the configured threshold and the number of buildings in the stage, and not
    // the formula itself.
    EXPECT_EQ(snapshot.RequiredTerritories,
              Objectives::DominationObjectiveRuntime::RequiredTerritories(
                  config.DominationThreshold(), static_cast<int>(buildings.size())));
    // Neutral is compared like any side, so a captured neutral building must leave that count as
    // well as enter its new owner's.
    for (const PlayerType owner :
         {PlayerType::Neutral, PlayerType::Player, PlayerType::Second, PlayerType::Third}) {
        EXPECT_EQ(snapshot.GetTerritoryCount(owner),
                  std::count_if(buildings.begin(), buildings.end(),
                                [owner](const Building* building) { return building->Owner() == owner; }));
    }

    // The listener goes before the stop, because it refers to a local counter and is not meant to
    // see the changes that ending the battle brings.
    runtime.SnapshotChanged.Unsubscribe(followed);
    state.StopGame(StopType::Leave);
    // The snapshot must be inactive as soon as StopGame returns, as no step is made in between.
    EXPECT_FALSE(runtime.Snapshot().IsActive);
    // NONE takes the override away again.
    container.Resolve<CombatObjectiveRuntimeContext>().SetOverrideObjectiveType(ECombatObjectiveType::NONE);
}

}  // namespace
}  // namespace project
