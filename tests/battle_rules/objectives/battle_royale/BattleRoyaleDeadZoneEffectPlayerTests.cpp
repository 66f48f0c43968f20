// The dead-zone bursts: how often one building gets one, how they look, and their way back to the
// pool.
#include "battle_rules/objectives/battle_royale/BattleRoyaleDeadZoneEffectPlayer.h"

#include <vector>

#include <gtest/gtest.h>

#include "battle_rules/objectives/battle_royale/BattleRoyaleDeadZoneEffectView.h"
#include "battle_rules/objectives/battle_royale/RoyaleBattle.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace brevok::Gameplays::CombatObjectives {
namespace {

using app::PlayerType;

using royale_testing::RoyaleBattle;

// Plays dead-zone bursts on two buildings by calling the effect player directly, and follows the
// views through the scene. Time moves only when a test steps the battle, so the interval between
// bursts and the end of a burst can be placed exactly. Views collects active and pooled views
// alike, which lets a test tell a reused view from a newly made one.
class BattleRoyaleDeadZoneEffectPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Under skirmish no zone runs, so the bursts come from the tests' own calls. The override
        // has to be set before Play, which starts the battle under it.
        _battle.Resolve<CombatObjectiveRuntimeContext>().SetOverrideObjectiveType(
            ECombatObjectiveType::SKIRMISH);
        _battle.Play({{PlayerType::Player, {0.0f, 0.0f}}, {PlayerType::Third, {6.0f, 2.0f}, 10, 1.5f}});
    }
    BattleRoyaleDeadZoneEffectPlayer& Effects() {
        return _battle.Resolve<BattleRoyaleDeadZoneEffectPlayer>();
    }
    // The effect views the scene holds, active or pooled.
    std::vector<BattleRoyaleDeadZoneEffectView*> Views() {
        std::vector<BattleRoyaleDeadZoneEffectView*> views;
        for (platform::GameObject* root : _battle.Scene->GetRootGameObjects()) {
            // The true argument includes inactive objects; without it a view that is back in the
            // pool would not be found.
            for (BattleRoyaleDeadZoneEffectView* view :
                 root->GetComponentsInChildren<BattleRoyaleDeadZoneEffectView>(true)) {
                views.push_back(view);
            }
        }
        return views;
    }

    RoyaleBattle _battle;  // at most one burst per building every 0.5 s, twice the building's size
};

TEST_F(BattleRoyaleDeadZoneEffectPlayerTest, ABuildingGetsABurstAtMostOncePerIntervalUnlessItsTimerIsReset) {
    Building& first = _battle.At(0);
    Building& second = _battle.At(1);

    EXPECT_TRUE(Effects().TryPlay(first));
    EXPECT_FALSE(Effects().TryPlay(first)) << "within the interval";
    EXPECT_TRUE(Effects().TryPlay(second)) << "each building keeps its own time";
    // Only 0.3 s of the 0.5 s interval have passed, so the next call is still refused.
    _battle.StepSeconds(0.3);
    EXPECT_FALSE(Effects().TryPlay(first));
    Effects().Reset(first);
    EXPECT_TRUE(Effects().TryPlay(first)) << "a reset building plays at once";
    // The interval now counts from the burst played after the reset, not from the first one.
    _battle.StepSeconds(0.5);
    EXPECT_TRUE(Effects().TryPlay(first)) << "the interval has passed";
}

TEST_F(BattleRoyaleDeadZoneEffectPlayerTest,
       ABurstStandsOnTheBuildingAtItsScaleInItsOwnersColourAndGoesBackToThePoolWhenDone) {
    Building& building = _battle.At(1);

    ASSERT_TRUE(Effects().TryPlay(building));
    _battle.Step();

    ASSERT_EQ(Views().size(), 1u);
    BattleRoyaleDeadZoneEffectView& view = *Views().front();
    EXPECT_TRUE(view.GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(view.GetTransform().Position(), building.Position2D());
    // The building's scale of 1.5 times the configured factor of 2 gives 3.
    EXPECT_FLOAT_EQ(view.GetTransform().LossyScale().x, 3.0f);
    EXPECT_EQ(view.CurrentColor(),
              _battle.Colours.GetColorDataByPlayer(PlayerType::Third).ColorPalette.Base.Color);
    EXPECT_GT(view.ParticleCount(), 0);
    EXPECT_EQ(Effects().ActiveEffectsCount(), 1);

    // Long enough for the burst to finish and its view to be returned.
    _battle.StepSeconds(1.0);

    EXPECT_EQ(Effects().ActiveEffectsCount(), 0);
    EXPECT_FALSE(view.GetGameObject().ActiveInHierarchy()) << "back in the pool";
    Effects().Reset(building);
    // Played on the other building, whose owner differs, so the reused view must take the new
    // owner's colour and not keep the old one.
    ASSERT_TRUE(Effects().TryPlay(_battle.At(0)));
    EXPECT_EQ(Views().size(), 1u) << "the pooled view is used again";
    EXPECT_EQ(view.CurrentColor(),
              _battle.Colours.GetColorDataByPlayer(PlayerType::Player).ColorPalette.Base.Color);
}

TEST_F(BattleRoyaleDeadZoneEffectPlayerTest, StopReturnsEveryPlayingBurstAndForgetsThePlayTimes) {
    ASSERT_TRUE(Effects().TryPlay(_battle.At(0)));
    ASSERT_TRUE(Effects().TryPlay(_battle.At(1)));
    _battle.Step();

    Effects().Stop();

    EXPECT_EQ(Effects().ActiveEffectsCount(), 0);
    for (BattleRoyaleDeadZoneEffectView* view : Views()) {
        EXPECT_FALSE(view->GetGameObject().ActiveInHierarchy());
    }
    // One step after the first burst the interval is far from over, so this succeeds only because
    // Stop cleared the play times.
    EXPECT_TRUE(Effects().TryPlay(_battle.At(0)));
}

}  // namespace
}  // namespace brevok::Gameplays::CombatObjectives
