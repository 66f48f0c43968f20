// What the turret's view does with one shot: the turn, the base's swell, the ray, the sound, the
// reload, and being stopped at any point.
#include "battle_rules/mechanics/turret/TurretBuildingView.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle_rules/mechanics/helpers/TransformsHelper.h"
#include "battle_rules/mechanics/turret/TurretBattle.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/NullRenderer.h"

namespace brevok::Gameplays::BattleMechanics {
namespace {

using app::PlayerType;
using turret_testing::TurretBattle;

// The frames of each phase at the test turret's timings.
constexpr int DelayFrames = 4;
// 0.25 s of rotation at 16 frames a second. These counts are written out by hand, so they must
// change together with the timings in TestTurret.
constexpr int TurnFrames = 4;
// Half of RayFrames: the ray reaches its target midway through its 0.5 s.
constexpr int RayToHitFrames = 4;
constexpr int RayFrames = 8;
constexpr int ReloadFrames = 16;

// Brings an angle into -180 up to but not including 180, so a difference of angles reads as the
// short way round. For 270: 450 mod 360 is 90, less 180 gives -90. fmod keeps the sign of its
// input, hence the extra turn for negative results.
float Wrapped(float degrees) {
    float wrapped = std::fmod(degrees + 180.0f, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    return wrapped - 180.0f;
}

// Drives a single player's turret at the origin through shots, frame by frame, and logs its two
// callbacks in the order they come. Time moves only through Advance, so a test can stop at an
// exact frame of the delay, turn, ray or reload.
class TurretBuildingViewTest : public ::testing::Test {
protected:
    void SetUp() override { _battle.Play({{PlayerType::Player, {0.0f, 0.0f}}}); }

    TurretBuildingView& View() { return _battle.View(0); }
    void Shoot(glm::vec2 target) {
        View().Shoot([target] { return target; }, [this] { _log.push_back("shot"); },
                     [this] { _log.push_back("completed"); });
    }

    TurretBattle _battle;
    std::vector<std::string> _log;
};

// Each case plays a battle of its own, because the expected way holds only for a barrel starting
// at 90 degrees. The last two targets lie almost opposite, at about -87 and -93 degrees: the turns
// are 177 clockwise and, since 183 clockwise is the longer way, 177 anticlockwise.
TEST(TurretBuildingViewTurnTest, TheBarrelTurnsTheShortWayAndFacesTheTargetWhenTheTurnEnds) {
    struct Case {
        std::string Name;
        glm::vec2 Target;
        // The way the barrel goes from its start at 90 degrees: +1 anticlockwise, -1 clockwise.
        float Way;
    };
    const std::vector<Case> cases = {
        {"to the right", {2.0f, 0.0f}, -1.0f},
        {"to the left", {-2.0f, 0.0f}, 1.0f},
        {"down and a little right", {0.1f, -2.0f}, -1.0f},
        {"down and a little left", {-0.1f, -2.0f}, 1.0f},
    };
    for (const Case& c : cases) {
        TurretBattle battle;
        battle.Play({{PlayerType::Player, {0.0f, 0.0f}}});
        TurretBuildingView& view = battle.View(0);
        const float start = view.ShootingAngle();
        ASSERT_EQ(start, 90.0f);
        const float target = TransformsHelper::GetAngle2D({0.0f, 0.0f}, c.Target);
        const glm::vec2 at = c.Target;
        // No callbacks are needed: the case ends with the turn, before the ray can land.
        view.Shoot([at] { return at; }, {}, {});

        battle.Advance(DelayFrames);
        EXPECT_EQ(view.ShootingAngle(), start) << c.Name << ": still in the delay";
        // Half the turn is also where the test turret's swell curve peaks, at key 0.5; it is back
        // at zero when the turn ends, so the base returns to a scale of 1.
        battle.Advance(TurnFrames / 2);
        const float moved = Wrapped(view.ShootingAngle() - start);
        EXPECT_GT(moved * c.Way, 0.0f) << c.Name;
        EXPECT_LT(std::abs(moved), std::abs(Wrapped(target - start))) << c.Name;
        EXPECT_GT(view.BaseScale().x, 1.0f) << c.Name << ": the base swells while turning";
        battle.Advance(TurnFrames / 2);
        // The difference is wrapped because the same direction can be held as angles a full turn
        // apart.
        EXPECT_NEAR(Wrapped(view.ShootingAngle() - target), 0.0f, 1e-3f) << c.Name;
        EXPECT_EQ(view.BaseScale(), glm::vec3(1.0f)) << c.Name;
    }
}

TEST_F(TurretBuildingViewTest,
       TheRayGrowsToTheTargetFadingInThenTheShotLandsWithItsSoundAndTheReloadFollows) {
    const glm::vec2 target{0.0f, -1.8f};
    Shoot(target);
    // One frame into the ray, so it is shown but its alpha is still strictly between 0 and 1.
    _battle.Advance(DelayFrames + TurnFrames + 1);

    const TurretRayView& ray = View().Ray();
    ASSERT_TRUE(ray.IsShown());
    EXPECT_EQ(ray.Position(), View().ShootPoint());
    EXPECT_NEAR(ray.RotationZ(), -90.0f, 1e-3f);
    EXPECT_GT(ray.Color().a, 0.0f);
    EXPECT_LT(ray.Color().a, 1.0f);
    EXPECT_TRUE(_log.empty());

    // Completes the 4 frames to the hit: full length, the shot callback and the sound fall on the
    // same frame.
    _battle.Advance(RayToHitFrames - 1);
    EXPECT_NEAR(ray.Length(), glm::distance(View().ShootPoint(), target), 1e-4f);
    EXPECT_EQ(_log, (std::vector<std::string>{"shot"}));
    EXPECT_EQ(_battle.AudioBackend.log, (std::vector<std::string>{"play turret_shot 1.000000"}));

    // The ray is gone after its 8 frames, but the turret counts as shooting until the reload is
    // over.
    _battle.Advance(RayFrames - RayToHitFrames);
    EXPECT_FALSE(ray.IsShown());
    EXPECT_TRUE(View().IsShooting());

    _battle.Advance(ReloadFrames + 1);
    EXPECT_FALSE(View().IsShooting());
    EXPECT_EQ(_log, (std::vector<std::string>{"shot", "completed"}));
}

TEST_F(TurretBuildingViewTest, StoppingOrDisablingMidShotEndsItWithoutItsCallbacks) {
    struct Case {
        std::string Name;
        int Frames;
        bool Disable;
    };
    // The frame counts fall inside a phase: 2 of the 4 delay frames, 6 in mid-turn, and 10 with
    // the ray 2 frames short of its hit, so no callback is due yet.
    const std::vector<Case> cases = {
        {"stopped in the delay", 2, false},
        {"stopped in the turn", DelayFrames + 2, false},
        {"stopped with the ray on its way", DelayFrames + TurnFrames + 2, false},
        {"disabled in the turn", DelayFrames + 2, true},
        {"disabled with the ray on its way", DelayFrames + TurnFrames + 2, true},
    };
    for (const Case& c : cases) {
        _log.clear();
        // The cases share one view, so a turret disabled by an earlier case has to be enabled
        // again.
        View().SetActive(true);
        Shoot({1.5f, 0.0f});
        _battle.Advance(c.Frames);

        if (c.Disable) {
            View().SetActive(false);
        } else {
            View().StopShooting();
        }

        EXPECT_FALSE(View().IsShooting()) << c.Name;
        EXPECT_FALSE(View().Ray().IsShown()) << c.Name;
        EXPECT_EQ(View().BaseScale(), glm::vec3(1.0f)) << c.Name;
        // 8 + 16 + 8 = 32 frames, as long as a whole shot, so any tween left running would have
        // reached its callback by now.
        _battle.Advance(RayFrames + ReloadFrames + 8);
        EXPECT_TRUE(_log.empty()) << c.Name;
    }
}

TEST_F(TurretBuildingViewTest, TheZoneSitsOnTheBuildingAndTheRayIsDrawnOverTheFightersOnlyWhileShown) {
    EXPECT_EQ(View().ZoneData().Position2D, _battle.At(0).Position2D());
    EXPECT_EQ(View().ZoneData().Radius, turret_testing::TestTurret().Zone.ZoneRadius);

    platform::DrawQueue draw;
    platform::NullRenderer renderer{{1080, 1920}};
    const MechanicsCanvas canvas{draw, 1, 2, 3, 1.0f};
    // Each call draws and flushes its own frame, so a count never includes commands of the call
    // before.
    const auto drawnOverFighters = [&] {
        View().Draw(canvas);
        draw.Flush(renderer);
        int count = 0;
        for (const platform::DrawCommand& command : draw.LastFrame().commands) {
            count += command.layer == canvas.OverFighters;
        }
        return count;
    };

    EXPECT_EQ(drawnOverFighters(), 0);
    Shoot({1.5f, 0.0f});
    // Two frames into the ray, while it is shown; it adds exactly one command over the fighters.
    _battle.Advance(DelayFrames + TurnFrames + 2);
    EXPECT_EQ(drawnOverFighters(), 1);
}

}  // namespace
}  // namespace brevok::Gameplays::BattleMechanics
