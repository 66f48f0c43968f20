// The fog over a counter: its fades and immediate switches, and the counter view drawing it exactly
// while the number is hidden, whether by the modifier's flag or by the visibility rule.
#include "battle_rules/modifiers/FogOfWarPopulationView.h"

#include <memory>

#include <gtest/gtest.h>

#include "battle/views/IPopulationVisibilityRule.h"
#include "battle/views/PopulationCounterView.h"
#include "battle_rules/modifiers/VisibilityBattle.h"
#include "platform/tween/TweenManager.h"
#include "support/FrameStepper.h"

namespace brevok::Gameplays::BattleModifiers {
namespace {

using app::PlayerType;

class FogOfWarPopulationViewTest : public ::testing::Test {
protected:
    // Moves the tweens by hand with the same step for both time arguments, so a test decides
    // exactly how far a fade has come.
    void Advance(float seconds) { _tweens.Update(seconds, seconds); }

    testing_support::FrameStepper _stepper;
    // Built on the stepper's loop, so _stepper has to stay declared above it: members are
    // constructed in order of declaration and destroyed in reverse.
    platform::TweenManager _tweens{_stepper.Loop()};
};

TEST_F(FogOfWarPopulationViewTest, SetVisibleFadesOrSwitchesAtOnce) {
    struct Case {
        const char* Name;
        bool StartsShown;
        bool Visible;
        bool Animated;
        // Right after the call.
        bool IsShown;
        float Alpha;
        bool IsFading;
        // Once the fade had its 0.2 s.
        bool IsShownAfter;
        float AlphaAfter;
    };
    // The two fades are not symmetric in IsShown: fading in counts as shown at once, still at
    // alpha 0, while fading out stays shown until the alpha has reached 0. A repeated value with
    // animation starts no fade.
    const Case cases[] = {
        {"fade in", false, true, true, true, 0.0f, true, true, 1.0f},
        {"fade out", true, false, true, true, 1.0f, true, false, 0.0f},
        {"show at once", false, true, false, true, 1.0f, false, true, 1.0f},
        {"hide at once", true, false, false, false, 0.0f, false, false, 0.0f},
        {"same value, animated: nothing", true, true, true, true, 1.0f, false, true, 1.0f},
        {"same hidden value, animated: nothing", false, false, true, false, 0.0f, false, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FogOfWarPopulationView fog(_tweens);
        // Set without animation, so the case starts from a settled state and any fade seen later
        // comes from the call under test.
        fog.SetVisible(c.StartsShown, false);

        fog.SetVisible(c.Visible, c.Animated);
        // These three are read before any time passes, which separates what the call does itself
        // from what the tween does later.
        const bool shown = fog.IsShown();
        const float alpha = fog.Alpha();
        const bool fading = fog.IsFading();
        Advance(0.1f);
        const float halfway = fog.Alpha();
        // 0.1 s and 0.15 s make 0.25 s, past the fade's 0.2 s, so the end state no longer depends
        // on rounding at the exact end.
        Advance(0.15f);

        EXPECT_EQ(fog.IsVisible(), c.Visible);
        EXPECT_EQ(shown, c.IsShown);
        EXPECT_FLOAT_EQ(alpha, c.Alpha);
        EXPECT_EQ(fading, c.IsFading);
        if (c.IsFading) {
            // Only a value strictly between the ends is required at 0.1 s, so the shape of the
            // fade's curve may change without breaking the test.
            EXPECT_GT(halfway, 0.0f);
            EXPECT_LT(halfway, 1.0f);
        }
        EXPECT_EQ(fog.IsShown(), c.IsShownAfter);
        EXPECT_FLOAT_EQ(fog.Alpha(), c.AlphaAfter);
        EXPECT_FALSE(fog.IsFading());
    }
}

TEST_F(FogOfWarPopulationViewTest, TheSameValueNotAnimatedStopsAFadeAndAppliesAgain) {
    FogOfWarPopulationView fog(_tweens);
    fog.SetVisible(true, true);
    Advance(0.1f);

    // The target is already true, and with animation this call would be ignored. Without it, the
    // call must still act: it drops the running fade and puts the alpha at 1.
    fog.SetVisible(true, false);
    Advance(0.2f);

    EXPECT_TRUE(fog.IsShown());
    EXPECT_FLOAT_EQ(fog.Alpha(), 1.0f);
    EXPECT_FALSE(fog.IsFading());
}

// Hides the bots' counters outright.
class BotsHiddenRule final : public IPopulationVisibilityRule {
public:
    // Judges by the owner alone, whatever the modifier's flag says, so the flag and the rule can
    // be made to disagree.
    [[nodiscard]] bool IsPopulationVisible(const Building& building) const override {
        return building.Owner() != PlayerType::Second;
    }
};

TEST_F(FogOfWarPopulationViewTest, TheCounterShowsItsNumberOnlyWhenTheFlagAndTheRuleAgree) {
    struct Case {
        const char* Name;
        int Building;  // 0 the player's, 1 a bot's
        bool Flag;
        bool Visible;
    };
    const Case cases[] = {
        {"player's, flag on", 0, true, true},
        {"player's, flag off", 0, false, false},
        {"bot's revealed by the flag, hidden by the rule", 1, true, false},
        {"bot's, flag off", 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        modifiers_testing::VisibilityBattle battle;
        battle.Play({{PlayerType::Player, 12}, {PlayerType::Second, 12}});
        // The counter keeps working with the rule through a pointer, so the rule and the battle
        // are declared first and outlive it.
        BotsHiddenRule rule;
        PopulationCounterView counter(_tweens, &rule, 0.2f, true,
                                      FogOfWarPopulationViewFactory(_tweens).CreateFogView());
        counter.Start(battle.At(c.Building));

        // Changed after Start, so the flag has to reach a counter that is already following its
        // building.
        battle.At(c.Building).SetPopulationCounterVisibleByModifier(c.Flag);
        Advance(0.3f);

        // Number and fog are opposites: one ends at alpha 1 exactly when the other ends at 0. For
        // the bot's building with the flag on, the rule alone keeps the number at 0 and the fog at
        // 1.
        EXPECT_FLOAT_EQ(counter.TextAlpha(), c.Visible ? 1.0f : 0.0f);
        EXPECT_EQ(counter.IsFogPlaceholderShown(), !c.Visible);
        EXPECT_FLOAT_EQ(counter.FogAlpha(), c.Visible ? 0.0f : 1.0f);
        counter.Detach();
    }
}

}  // namespace
}  // namespace brevok::Gameplays::BattleModifiers
