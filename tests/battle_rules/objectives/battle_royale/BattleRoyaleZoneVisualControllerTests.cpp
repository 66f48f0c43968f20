// The zone on screen: the view sized to the camera around the zone, the safe circle closing in at
// the start and following the zone after, and what the view draws.
#include "battle_rules/objectives/battle_royale/BattleRoyaleZoneVisualController.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "battle/camera/CameraController_v2.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleObjectiveRuntime.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleZoneView.h"
#include "battle_rules/objectives/battle_royale/RoyaleBattle.h"
#include "platform/render/NullRenderer.h"

namespace brevok::Gameplays::CombatObjectives {
namespace {

using app::PlayerType;

using royale_testing::RoyaleBattle;

// The tests here need a playable battle with two owners; they never look at the buildings
// themselves.
const std::vector<royale_testing::Site> Sites{{PlayerType::Player, {-3.0f, 0.0f}},
                                              {PlayerType::Second, {3.0f, 0.0f}}};

TEST(BattleRoyaleZoneVisualControllerTest, TheSafeCircleClosesInFromTheWholeViewThenFollowsTheZone) {
    // The camera can only be asked for at construction, because it is bound before the container
    // starts.
    RoyaleBattle battle(royale_testing::QuickConfig(), true);  // appears over 0.4 s
    auto& camera = battle.Resolve<CameraController_v2>();
    auto& controller = battle.ZoneViews();
    auto& runtime = battle.Resolve<BattleRoyaleObjectiveRuntime>();
    // Wide enough that the screen reaches past the zone.
    battle.Draw.MainCamera().SetScreenSize({540.0f, 960.0f});
    // The camera is sized before Play, since the view's geometry is checked straight after it.
    battle.Draw.MainCamera().SetOrthographicSize(20.0f);

    battle.Play(Sites);

    BattleRoyaleZoneView* view = controller.View();
    ASSERT_NE(view, nullptr);
    const BattleRoyaleZoneSnapshot zone = runtime.Snapshot();
    // The view covers whichever reaches further, the screen or the zone, so the safe fraction,
    // zone radius over view radius, cannot exceed 1.
    const float viewRadius = std::max(camera.CalculateViewportRadius(zone.Center), zone.Radius);
    EXPECT_EQ(view->Center(), zone.Center);
    EXPECT_FLOAT_EQ(view->ViewRadius(), viewRadius);
    EXPECT_FLOAT_EQ(controller.TargetSafeRadius01(), zone.Radius / viewRadius);
    // The animation needs room to be seen. With a target of 0.9 the halfway value would be 0.95,
    // and the tolerance of 0.05 below could not tell it from either end.
    ASSERT_LT(controller.TargetSafeRadius01(), 0.9f);
    EXPECT_EQ(view->SafeRadius01(), 1.0f) << "the whole view is safe at first";

    battle.StepSeconds(0.2);
    // The fraction moves evenly from 1 to the target, and 0.2 s is half of the 0.4 s appearance. A
    // target of 0.5 would give 0.75 here.
    const float halfway = 1.0f + (controller.TargetSafeRadius01() - 1.0f) * 0.5f;
    EXPECT_NEAR(view->SafeRadius01(), halfway, 0.05f);
    // That makes 0.5 s in all, past the end of the appearance, so the fraction has to have settled
    // on its target.
    battle.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(view->SafeRadius01(), controller.TargetSafeRadius01());

    battle.StepSeconds(1.0);  // into the first shrink
    // 1.5 s have now been played against a cooldown of 1 s, so the zone is smaller than at the
    // start. The snapshot is read again because the earlier one is a copy.
    const BattleRoyaleZoneSnapshot shrinking = runtime.Snapshot();
    ASSERT_LT(shrinking.Radius, zone.Radius);
    EXPECT_FLOAT_EQ(view->SafeRadius01(), shrinking.Radius / view->ViewRadius())
        << "no animation after the appear";
    // The view still has to reach the edges of the screen as seen from the zone's current centre.
    // The small margin allows for float rounding.
    EXPECT_GE(view->ViewRadius(), camera.CalculateViewportRadius(shrinking.Center) - 1e-4f);
}

TEST(BattleRoyaleZoneVisualControllerTest, WithoutACameraTheViewIsTheZoneItself) {
    // The default constructor binds no camera, so the zone's own radius is all the view can be
    // sized by, and the safe fraction is 1.
    RoyaleBattle battle;
    battle.Play(Sites);
    battle.StepSeconds(0.5);

    const BattleRoyaleZoneView* view = battle.ZoneViews().View();
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->ViewRadius(), battle.Resolve<BattleRoyaleObjectiveRuntime>().Snapshot().Radius);
    EXPECT_FLOAT_EQ(view->SafeRadius01(), 1.0f);
}

TEST(BattleRoyaleZoneVisualControllerTest,
     TheViewShadesFromTheSafeRadiusPastTheViewAndIsOneDiscWhenNothingIsSafe) {
    RoyaleBattle battle;
    battle.Play(Sites);
    battle.StepSeconds(0.5);  // past the appear, before the first shrink
    BattleRoyaleZoneView& view = *battle.ZoneViews().View();
    // Other parts of the battle draw too, so the commands are filtered down to this layer.
    const platform::SortingLayerId background = battle.Layers.Find("BattleBackground");
    platform::NullRenderer renderer;
    const auto drawn = [&](float safe01) {
        // The second argument is a diameter: 20 means a view radius of 10, and a safe fraction of
        // 0.4 then lies at 4.
        view.SetGeometry({1.0f, 2.0f}, 20.0f);
        view.SetSafeRadius01(safe01);
        // The first flush clears what was queued under the old geometry. The step then draws the
        // view once with the new values, and the second flush makes that the last frame.
        battle.Draw.Flush(renderer);
        battle.Step();
        battle.Draw.Flush(renderer);
        std::vector<platform::DrawCommand> commands;
        for (const platform::DrawCommand& command : battle.Draw.LastFrame().commands) {
            if (command.layer == background) {
                commands.push_back(command);
            }
        }
        return commands;
    };

    const std::vector<platform::DrawCommand> ring = drawn(0.4f);
    // The shade comes first and the edge line second; the checks below rely on that order.
    ASSERT_EQ(ring.size(), 2u);
    EXPECT_EQ(ring[0].kind, platform::DrawKind::Ring);
    EXPECT_EQ(ring[0].position, glm::vec2(1.0f, 2.0f));
    // A ring's radius runs along the middle of its stroke, so half the width is taken off for the
    // inner edge and added for the outer one.
    EXPECT_FLOAT_EQ(ring[0].radius - ring[0].width * 0.5f, 4.0f)
        << "the shade's inner edge is the safe radius";
    EXPECT_GT(ring[0].radius + ring[0].width * 0.5f, 10.0f) << "and its outer edge lies past the view";
    EXPECT_FLOAT_EQ(ring[1].radius, 4.0f) << "the edge line";

    const std::vector<platform::DrawCommand> disc = drawn(0.0f);
    // With a safe fraction of 0 there is no hole to leave open and no edge to mark, so a single
    // filled circle replaces both rings.
    ASSERT_EQ(disc.size(), 1u);
    EXPECT_EQ(disc[0].kind, platform::DrawKind::Circle);
    EXPECT_GT(disc[0].radius, 10.0f);
}

}  // namespace
}  // namespace brevok::Gameplays::CombatObjectives
