// The shield's look: its triggers played as tweens, the amount text, the jolt and the drawing.
#include "battle_rules/mechanics/shield/ShieldBuildingView.h"

#include <string>

#include <gtest/gtest.h>

#include "battle_rules/mechanics/shield/ShieldBattle.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/NullRenderer.h"

namespace brevok::Gameplays::BattleMechanics {
namespace {

using app::PlayerType;
using shield_testing::ShieldBattle;

// The view is reached through a whole battle, so its config, tweens and logic are the real ones.
// StepSeconds() moves time on; without it a tween stays where it started.
class ShieldBuildingViewTest : public ::testing::Test {
protected:
    ShieldBattle _battle;
};

// Exact halves tell this rounding from half-to-even, which would turn 0.5 into "0" and 2.5 into
// "2". Large values are written in full, with no separators or exponent.
TEST_F(ShieldBuildingViewTest, TheAmountShowsWholePointsRoundedHalfAwayFromZero) {
    struct Case {
        float Value;
        const char* Text;
    };
    const Case cases[] = {{0.0f, "0"}, {0.4f, "0"},   {0.5f, "1"},   {2.4999f, "2"},
                          {2.5f, "3"}, {9.99f, "10"}, {12.0f, "12"}, {123456.0f, "123456"}};
    _battle.Play({{PlayerType::Player}});
    ShieldBuildingView& view = _battle.View(0);
    // A building without points has had no amount written yet, so its text is empty and not "0".
    EXPECT_TRUE(view.AmountText().empty());

    for (const Case& c : cases) {
        view.UpdateShieldValueText(c.Value);

        EXPECT_EQ(view.AmountText(), c.Text) << c.Value;
    }
}

// The zone radius is 1.1 times the building's scale, so scale 2 gives 2.2. The configured shield
// amount does not scale.
TEST_F(ShieldBuildingViewTest, TheZoneSitsOnTheBuildingAndFollowsItsScale) {
    struct Case {
        float Scale;
        float Radius;
    };
    const Case cases[] = {{1.0f, 1.1f}, {2.0f, 2.2f}, {0.5f, 0.55f}};
    for (const Case& c : cases) {
        _battle.Play({{PlayerType::Player, 10, "shield", glm::vec2{3.0f, -2.0f}, c.Scale}});
        const ShieldBuildingView& view = _battle.View(0);

        EXPECT_FLOAT_EQ(view.ZoneData().Radius, c.Radius) << c.Scale;
        EXPECT_EQ(view.ZoneData().Position2D, glm::vec2(3.0f, -2.0f)) << c.Scale;
        EXPECT_EQ(view.ShieldBuildingConfig().ShieldAmount, 10);
    }
}

TEST_F(ShieldBuildingViewTest, TriggersPlayTheDomeInAndOut) {
    struct Case {
        const char* Name;
        bool Activate;
        // Read only when Activate is false, since Activate() takes no such argument.
        bool IsImmediate;
        const char* Trigger;
        float AppearanceAtOnce;
        float AppearanceAfter;
    };
    // The view starts shown ("Show" played to its end).
    const Case cases[] = {
        {"deactivated", false, false, "Hide", 1.0f, 0.0f},
        {"deactivated at once", false, true, "Show", 0.0f, 0.0f},
        {"activated again", true, false, "Show", 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        _battle.Play({{PlayerType::Player, 10, "shield"}});
        ShieldBuildingView& view = _battle.View(0);
        ASSERT_EQ(view.LastTrigger(), "Show");
        // Half a second is enough for the opening "Show" to finish, so each case starts from a
        // full dome.
        _battle.StepSeconds(0.5);
        ASSERT_FLOAT_EQ(view.Appearance(), 1.0f);
        // A running jolt is set up on purpose: Deactivate() has to stop it, while Activate() has
        // to leave it alone.
        view.ShakeContainers();

        if (c.Activate) {
            view.Activate();
        } else {
            view.Deactivate(c.IsImmediate);
        }

        // An immediate Deactivate() sets the appearance to 0 without playing a trigger, so the
        // last one is still "Show".
        EXPECT_EQ(view.LastTrigger(), c.Trigger) << c.Name;
        // Activating a dome that is already full does not restart it from 0, whereas a tweened
        // hide begins at 1 and needs time to reach 0.
        EXPECT_FLOAT_EQ(view.Appearance(), c.AppearanceAtOnce) << c.Name;
        EXPECT_EQ(view.IsShaking(), c.Activate) << c.Name;
        _battle.StepSeconds(0.5);
        EXPECT_FLOAT_EQ(view.Appearance(), c.AppearanceAfter) << c.Name;
        // Hiding the dome does not switch off the view itself.
        EXPECT_TRUE(view.IsActive()) << c.Name;
    }
}

TEST_F(ShieldBuildingViewTest, TheJoltEndsWithTheShieldBackInPlace) {
    _battle.Play({{PlayerType::Player, 10, "shield"}});
    ShieldBuildingView& view = _battle.View(0);

    view.ShakeContainers();
    _battle.StepSeconds(0.05);
    EXPECT_TRUE(view.IsShaking());
    EXPECT_NE(view.ShakeOffset(), glm::vec2(0.0f));
    // An offset with both axes at full ShakeStrength would be about 1.41 times that strength long,
    // which still fits this bound.
    EXPECT_LE(glm::length(view.ShakeOffset()), ShieldBuildingView::ShakeStrength * 1.5f);
    // Asking again in the middle of a jolt must not leave a lasting offset: 0.2 seconds later the
    // shield is back at exactly zero.
    view.PlayShakingAnimation();
    _battle.StepSeconds(0.2);

    EXPECT_FALSE(view.IsShaking());
    EXPECT_EQ(view.ShakeOffset(), glm::vec2(0.0f));

    view.ShakeContainers();
    _battle.StepSeconds(0.05);
    // No time passes between this call and the checks, so stopping has to reset the offset by
    // itself.
    view.StopShakingTween(true);
    EXPECT_FALSE(view.IsShaking());
    EXPECT_EQ(view.ShakeOffset(), glm::vec2(0.0f));
}

TEST_F(ShieldBuildingViewTest, AShieldDrawsOverTheBuildingWithItsAmountAndNothingWhenGone) {
    struct Case {
        const char* Name;
        const char* Shield;
        bool HasPoints;
        bool Draws;
        bool DrawsText;
    };
    // A used-up placed shield still draws something but drops its number, while a building with no
    // shield draws nothing at all.
    const Case cases[] = {
        {"a placed shield", "shield", true, true, true},
        {"a placed shield used up", "shield", false, true, false},
        {"no shield", "", false, false, false},
    };
    for (const Case& c : cases) {
        _battle.Play({{PlayerType::Player, 10, c.Shield}});
        if (!c.HasPoints) {
            // 100 is far above the 10 points of "shield", so nothing is left. On the building
            // without a shield the call has nothing to take.
            _battle.Logic(0).AbsorbDamage(100.0f);
        }
        // Lets the show or hide tween end, so that the drawing is checked at rest.
        _battle.StepSeconds(0.5);
        platform::DrawQueue queue;
        const platform::SortingLayerId over = 3;

        _battle.View(0).Draw({queue, 1, over, 5, 1.0f});
        platform::NullRenderer renderer;
        // The queued commands are read back through LastFrame(), so the queue is flushed first;
        // the null renderer needs no window.
        queue.Flush(renderer);

        const platform::FrameCommands& frame = queue.LastFrame();
        EXPECT_EQ(!frame.commands.empty(), c.Draws) << c.Name;
        bool drawsText = false;
        for (const platform::DrawCommand& command : frame.commands) {
            // Every command, icon and text alike, has to stay on the requested layer and at order
            // 15 or higher.
            EXPECT_EQ(command.layer, over) << c.Name;
            EXPECT_GE(command.order, 15) << c.Name;
            if (command.kind == platform::DrawKind::Text) {
                drawsText = true;
                EXPECT_EQ(frame.TextOf(command), "10") << c.Name;
            }
        }
        EXPECT_EQ(drawsText, c.DrawsText) << c.Name;
    }
}

}  // namespace
}  // namespace brevok::Gameplays::BattleMechanics
