// The composed game binds the objectives it has (skirmish first, then the others, each with its runtime
// and rule), presents them as the shipped visual config says, and plays a campaign level under battle
// royale.
#include <gtest/gtest.h>

#include <vector>

#include "battle/buildings/Building.h"
#include "battle/camera/CameraController_v2.h"
#include "battle/levels/LevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/objectives/CombatObjectives.h"
#include "battle/objectives/CombatObjectivesService.h"
#include "battle/objectives/CombatObjectivesVisualConfig.h"
#include "battle/objectives/ObjectiveTimerService.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/signals/UISignals.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleObjectiveConfig.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleObjectiveRuntime.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleZoneView.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleZoneVisualController.h"
#include "composition/AppComposition.h"
#include "composition/support/ComposedCampaign.h"
#include "composition/support/HeadlessComposedApp.h"
#include "platform/assets/Assets.h"
#include "platform/di/Hooks.h"
#include "platform/runner/App.h"
#include "platform/runner/PlatformServices.h"

namespace project {
namespace {

using brevok::Gameplays::ECombatObjectiveType;

// No override is set here, so the current type read first is what the game falls back on by
// itself.
TEST(CombatObjectivesCompositionTest, TheGameHasSkirmishWithItsShippedPresentation) {
    testing_support::HeadlessComposedApp game;
    platform::di::Container& container = game.Start();

    EXPECT_EQ(container.Resolve<brevok::Gameplays::CombatObjectivesService>().CurrentObjectiveType(),
              ECombatObjectiveType::SKIRMISH);
    // The types are collected in the order the container returns the rules. The comparison below
    // is of whole lists, so a rule that is added, missing or moved fails the test.
    std::vector<ECombatObjectiveType> rules;
    for (const brevok::Gameplays::ICombatObjectiveRule* rule :
         container.ResolveAll<brevok::Gameplays::ICombatObjectiveRule>()) {
        rules.push_back(rule->Type());
    }
    EXPECT_EQ(rules, (std::vector<ECombatObjectiveType>{ECombatObjectiveType::SKIRMISH,
                                                        ECombatObjectiveType::BATTLE_ROYAL,
                                                        ECombatObjectiveType::GOLD_RUSH,
                                                        ECombatObjectiveType::DOMINATION,
                                                        ECombatObjectiveType::CAPITAL}));
    const auto& visual = container.Resolve<brevok::Gameplays::CombatObjectivesVisualConfig>();
    EXPECT_EQ(visual.GetVisualData(ECombatObjectiveType::SKIRMISH).Name, "Objectives/Skirmish/Name");
    EXPECT_TRUE(visual.GetVisualData(ECombatObjectiveType::BATTLE_ROYAL).TimerVisual.IsEnabled);
}

// The zone is measured at the start and again after one shrink, and the second snapshot becomes
// the reference for the view's size and for every building's production lock. A break signal at
// the end must clear both the runtime and the view.
TEST(CombatObjectivesCompositionTest,
     ACampaignLevelUnderBattleRoyaleShrinksItsZoneOverTheScreenAndHoldsWhatIsOutside) {
    namespace Royale = brevok::Gameplays::CombatObjectives;
    using namespace brevok::Gameplays;
    composition_testing::ComposedCampaign game(4);
    ASSERT_TRUE(composition_testing::ComposedCampaign::IsLoaded());
    platform::di::Container& container = game.Container();
    // The override has to be in place before the start signals, since the runtime is checked for
    // activity straight after them.
    container.Resolve<CombatObjectiveRuntimeContext>().SetOverrideObjectiveType(
        ECombatObjectiveType::BATTLE_ROYAL);
    auto& runtime = container.Resolve<Royale::BattleRoyaleObjectiveRuntime>();
    Royale::BattleRoyaleZoneVisualController* views = nullptr;
    // The visual controller is looked up among the tickables and not by its own type, so finding
    // it also proves that the container hands it out for ticking. The cast gives null for the
    // other entries.
    for (platform::di::ITickable* tickable : container.ResolveAll<platform::di::ITickable>()) {
        if (auto* found = dynamic_cast<Royale::BattleRoyaleZoneVisualController*>(tickable)) {
            views = found;
        }
    }
    ASSERT_NE(views, nullptr);
    const auto& config = container.Resolve<Royale::BattleRoyaleObjectiveConfig>();

    auto& ui = container.Resolve<EventUIDispatcher>();
    ui.RaiseStreamSignal(Signals::UI::CountdownFinished);
    ui.RaiseStreamSignal(Signals::UI::Started);
    ASSERT_TRUE(container.Resolve<GameplayStateController>().IsGameStarted());
    ASSERT_TRUE(runtime.IsActive());
    // This is a copy, so the starting radius is still available for comparison after the zone has
    // shrunk.
    const Royale::BattleRoyaleZoneSnapshot start = runtime.Snapshot();
    ASSERT_TRUE(start.IsActive);
    ASSERT_NE(views->View(), nullptr);
    auto& clock = container.Resolve<BattleClock>();
    // The loop covers one cooldown, one shrink and half a second more: a cooldown of 20 and a
    // duration of 10 would run to 30.5 seconds of battle time. The second condition leaves the
    // loop if the battle ends early, and the assertion after it then reports that.
    while (clock.Time() < config.ShrinkCooldown + config.ShrinkDuration + 0.5 &&
           container.Resolve<GameplayStateController>().IsGameStarted()) {
        game.Step();
    }

    ASSERT_TRUE(container.Resolve<GameplayStateController>().IsGameStarted());
    const Royale::BattleRoyaleZoneSnapshot shrunk = runtime.Snapshot();
    // The step is a percentage of the full radius, not of the current one. With a full and
    // starting radius of 10 and a step of 20, the expected radius is 10 - 10 * 20 / 100 = 8. The
    // check also requires that exactly one step was taken.
    EXPECT_NEAR(shrunk.Radius, start.Radius - start.FullRadius * config.ShrinkStep / 100.0f, 1e-3f);
    const Royale::BattleRoyaleZoneView* view = views->View();
    ASSERT_NE(view, nullptr);
    // The small addition absorbs float rounding when the two radii are practically equal. The
    // viewport radius is measured from the shrunken zone's centre, since that is where the view
    // has to reach outwards from.
    EXPECT_GE(view->ViewRadius() + 1e-3f,
              container.Resolve<CameraController_v2>().CalculateViewportRadius(shrunk.Center))
        << "the view covers the screen";
    int outside = 0;
    for (const Building* building : container.Resolve<LevelController>().CurrentLevel()->CurrentBuildings()) {
        // The snapshot decides what is outside, and the lock count must agree in both directions:
        // a building outside has at least one lock, a building inside has none.
        const bool isOutside = !shrunk.IsInside(building->Position2D());
        outside += isOutside ? 1 : 0;
        EXPECT_EQ(building->State().PopulationAt(building->Index()).ProductionLockCount > 0, isOutside)
            << building->Settings().Name;
    }
    // If every building were still inside, the loop above would only have shown the absence of
    // locks, so at least one must be outside.
    EXPECT_GT(outside, 0);
    const ObjectiveTimerSnapshot& timer = container.Resolve<ObjectiveTimerService>().CurrentSnapshot();
    EXPECT_EQ(timer.ObjectiveType, ECombatObjectiveType::BATTLE_ROYAL);
    EXPECT_EQ(timer.DisplayMode, EObjectiveTimerDisplayMode::COUNTDOWN);
    // One shrink alone must not decide the battle.
    EXPECT_TRUE(container.Resolve<CombatObjectivesService>().Evaluate().Outcome ==
                CombatObjectiveOutcome::None);

    // No step follows the signal, so the runtime and the view have to be reset while the signal is
    // being handled, not on the next frame.
    ui.RaiseStreamSignal(Signals::UI::Break);
    EXPECT_FALSE(runtime.Snapshot().IsActive);
    EXPECT_EQ(views->View(), nullptr);
}

}  // namespace
}  // namespace project
