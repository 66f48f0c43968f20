// The zone view: its radius from the template and the object's scale, and what it draws.
#include "battle_rules/mechanics/speed_zones/MovementSpeedZoneView.h"

#include <gtest/gtest.h>

#include "platform/render/DrawQueue.h"
#include "platform/render/FrameCommands.h"
#include "platform/render/NullRenderer.h"
#include "platform/tween/TweenManager.h"
#include "support/FrameStepper.h"

namespace brevok::Gameplays::BattleMechanics {
namespace {

// Builds zone views without a battle or a container and checks the two things a view decides
// itself: the zone it reports and the commands it queues. Make fixes the position and a radius of
// 1.5, so a test varies only the scale, the non-lossy flag and the percentage.
class MovementSpeedZoneViewTest : public ::testing::Test {
protected:
    MovementSpeedZoneView Make(bool nonLossy, float worldScale, float percentage = -30.0f) {
        MovementSpeedZoneConfig config;
        config.ImpactPercentage = percentage;
        config.Zone.NonLossyCalculationEnabled = nonLossy;
        return MovementSpeedZoneView(config, _context, {3.0f, -2.0f}, 1.5f, worldScale);
    }

    // The order of these members matters: the tween manager is built on the stepper's loop, and
    // the context on both, so each must be declared after what it uses.
    testing_support::FrameStepper _stepper;
    platform::TweenManager _tweens{_stepper.Loop()};
    MechanicViewContext _context{_tweens, _stepper.Clock(), nullptr};
};

TEST_F(MovementSpeedZoneViewTest, TheRadiusFollowsTheObjectsScaleOnlyWhenAskedTo) {
    struct Case {
        bool nonLossy;
        float worldScale;
        float radius;
    };
    // Only the last case scales, 1.5 * 2 = 3; with the flag off the scale of 2 is ignored. The
    // position is never scaled.
    const Case cases[] = {{false, 1.0f, 1.5f}, {false, 2.0f, 1.5f}, {true, 1.0f, 1.5f}, {true, 2.0f, 3.0f}};
    for (const Case& c : cases) {
        const MovementSpeedZoneView view = Make(c.nonLossy, c.worldScale);
        EXPECT_FLOAT_EQ(view.ZoneData().Radius, c.radius) << c.nonLossy << " at scale " << c.worldScale;
        EXPECT_EQ(view.ZoneData().Position2D, glm::vec2(3.0f, -2.0f));
    }
}

TEST_F(MovementSpeedZoneViewTest, ItDrawsUnderTheBuildingsWithChevronsForItsDirectionOnlyWhileItsVisualIsOn) {
    struct Case {
        float percentage;
        // The chevrons' tips lie below their arms for slower, above for faster.
        bool tipsDown;
    };
    for (const Case c : {Case{-30.0f, true}, Case{50.0f, false}}) {
        platform::DrawQueue queue;
        platform::NullRenderer renderer;
        // The three layers differ, so a command sent to the wrong one is noticed.
        const MechanicsCanvas canvas{queue, 3, 4, 5, 1.0f};
        MovementSpeedZoneView view = Make(false, 1.0f, c.percentage);

        view.Draw(canvas);
        // Flushing turns the pending commands into the last frame read below, and empties the
        // queue for the count at the end.
        queue.Flush(renderer);
        const platform::FrameCommands& frame = queue.LastFrame();
        ASSERT_FALSE(frame.commands.empty());
        int chevrons = 0;
        for (const platform::DrawCommand& command : frame.commands) {
            EXPECT_EQ(command.layer, 3) << c.percentage;
            if (command.kind != platform::DrawKind::Polyline) {
                continue;
            }
            ++chevrons;
            // Must hold before the points are read: the tip is the middle one of three, at first +
            // 1.
            ASSERT_EQ(command.count, 3u);
            const float tip = frame.points[command.first + 1].position.y;
            const float arm = frame.points[command.first].position.y;
            EXPECT_EQ(tip < arm, c.tipsDown) << c.percentage;
        }
        // The loop above would pass on a frame with no chevrons at all.
        EXPECT_GT(chevrons, 0) << c.percentage;

        view.SetVisualState(false);
        view.Draw(canvas);
        EXPECT_EQ(queue.PendingCount(), 0u) << c.percentage;
    }
}

}  // namespace
}  // namespace brevok::Gameplays::BattleMechanics
