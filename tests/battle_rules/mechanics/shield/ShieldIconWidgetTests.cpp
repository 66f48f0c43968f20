// The shield icon's pop in and out.
#include "battle_rules/mechanics/shield/ShieldIconWidget.h"

#include <gtest/gtest.h>

#include "platform/tween/TweenManager.h"
#include "support/FrameStepper.h"

namespace brevok::Gameplays::BattleMechanics {
namespace {

// Tweens move only when Advance() is called, so the checks do not depend on real time.
class ShieldIconWidgetTest : public ::testing::Test {
protected:
    void Advance(float seconds) { _tweens.Update(seconds, seconds); }

    testing_support::FrameStepper _stepper;
    // Has to stay below _stepper: members are initialised in declaration order, and this one takes
    // the stepper's loop.
    platform::TweenManager _tweens{_stepper.Loop()};
};

// A tweened call that matches the current state changes nothing, while an immediate one still
// writes its end values. That is why hiding a hidden widget leaves alpha at 1 when tweened but
// sets it to 0 at once.
TEST_F(ShieldIconWidgetTest, ShowAndHideSwitchAtOnceOrTweenOverTheDuration) {
    struct Case {
        const char* Name;
        bool StartsActive;
        bool Show;
        bool IsImmediate;
        // Right after the call.
        bool IsVisible;
        // Differs from IsVisible during a tweened hide: the icon counts as hidden straight away,
        // but its object stays active until the fade ends.
        bool IsObjectActive;
        bool IsTweening;
        float Alpha;
        float Scale;
        // Once the tween had its time.
        bool ObjectActiveAfter;
        float AlphaAfter;
    };
    const Case cases[] = {
        {"show hidden, tweened", false, true, false, true, true, true, 0.0f, 0.0f, true, 1.0f},
        {"show hidden, at once", false, true, true, true, true, false, 1.0f, 1.0f, true, 1.0f},
        {"show shown, tweened", true, true, false, true, true, false, 1.0f, 1.0f, true, 1.0f},
        {"show shown, at once", true, true, true, true, true, false, 1.0f, 1.0f, true, 1.0f},
        {"hide shown, tweened", true, false, false, false, true, true, 1.0f, 1.0f, false, 0.0f},
        {"hide shown, at once", true, false, true, false, false, false, 0.0f, 0.0f, false, 0.0f},
        {"hide hidden, tweened", false, false, false, false, false, false, 1.0f, 1.0f, false, 1.0f},
        {"hide hidden, at once", false, false, true, false, false, false, 0.0f, 0.0f, false, 0.0f},
    };
    for (const Case& c : cases) {
        ShieldIconWidget widget(_tweens, 0.2f, c.StartsActive);

        if (c.Show) {
            widget.Show(c.IsImmediate);
        } else {
            widget.Hide(c.IsImmediate);
        }
        EXPECT_EQ(widget.IsVisible(), c.IsVisible) << c.Name;
        EXPECT_EQ(widget.IsObjectActive(), c.IsObjectActive) << c.Name;
        EXPECT_EQ(widget.IsTweening(), c.IsTweening) << c.Name;
        EXPECT_FLOAT_EQ(widget.Alpha(), c.Alpha) << c.Name;
        EXPECT_FLOAT_EQ(widget.Scale(), c.Scale) << c.Name;

        Advance(0.1f);
        // 0.1 + 0.15 = 0.25 seconds, past the 0.2 duration, so every tween has finished.
        Advance(0.15f);
        EXPECT_EQ(widget.IsObjectActive(), c.ObjectActiveAfter) << c.Name;
        EXPECT_FLOAT_EQ(widget.Alpha(), c.AlphaAfter) << c.Name;
        EXPECT_FALSE(widget.IsTweening()) << c.Name;
    }
}

TEST_F(ShieldIconWidgetTest, ShowingDuringTheHideTweenStopsItAndKeepsTheIcon) {
    ShieldIconWidget widget(_tweens, 0.2f, true);
    widget.Hide(false);
    // Half of the hide has played. If it kept running, its end would switch the object off after
    // Show() had been called.
    Advance(0.1f);

    widget.Show(false);
    Advance(0.3f);

    EXPECT_TRUE(widget.IsVisible());
    EXPECT_TRUE(widget.IsObjectActive());
    EXPECT_FLOAT_EQ(widget.Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(widget.Scale(), 1.0f);
}

TEST_F(ShieldIconWidgetTest, AWidgetGoneMidTweenLeavesNoTweenBehind) {
    {
        ShieldIconWidget widget(_tweens, 0.2f, false);
        widget.Show(false);
        // Makes sure a tween is running when the scope ends, otherwise the final count would prove
        // nothing.
        EXPECT_GT(_tweens.ActiveCount(), 0);
    }
    // A tween left behind would run here against a widget that no longer exists, so the destructor
    // has to stop it.
    Advance(0.3f);

    EXPECT_EQ(_tweens.ActiveCount(), 0);
}

}  // namespace
}  // namespace brevok::Gameplays::BattleMechanics
