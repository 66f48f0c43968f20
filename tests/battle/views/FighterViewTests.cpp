/*
 * Checks a fighter view's colour, fading and overlays, and the tint of fighter stacks. The view
 * starts its animations on a tween manager driven by the fixture's stepper, so nothing moves until
 * a test steps it. Visibility and overlay requests are then read back through the view's own
 * getters.
 */
#include "battle/views/FighterView.h"

#include <gtest/gtest.h>

#include "battle/views/FighterStackVisualService.h"
#include "platform/tween/TweenManager.h"
#include "support/FrameStepper.h"
#include "support/LogCapture.h"

namespace brevok::Gameplays {
namespace {

class FighterViewTest : public ::testing::Test {
protected:
    void SetUp() override { _view.SetSkin(_blue); }

    testing_support::FrameStepper _stepper;
    platform::TweenManager _tweens{_stepper.Loop()};
    FighterView _view{_tweens};
    // The alpha of 0.8 lets a test tell a restored skin colour from plain full opacity.
    const glm::vec4 _blue{0.1f, 0.3f, 0.9f, 0.8f};
};

TEST_F(FighterViewTest, HidingDuringABlinkStopsItRestoresTheColourAndFadesOut) {
    _view.PlayDuplicationAnimations({0.0f, 0.0f}, true);
    _stepper.Step(3, 1.0 / 60.0);
    EXPECT_NE(_view.Color().r, _blue.r);

    _view.SetVisibleByModifier(false, 0.5f);
    // The colour is back within the call itself, before any step, so the fade starts from the skin
    // colour.
    EXPECT_FLOAT_EQ(_view.Color().r, _blue.r);
    // The renderer stays on while the fade runs and goes off only at its end.
    EXPECT_TRUE(_view.IsRendererEnabled());
    // 0.55 s runs a little past the 0.5 s fade, so rounding of the steps cannot leave it
    // unfinished.
    _stepper.StepSeconds(0.55, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(_view.Color().a, 0.0f);
    EXPECT_FLOAT_EQ(_view.Color().b, _blue.b);
    EXPECT_FALSE(_view.IsRendererEnabled());

    _view.SetVisibleByModifier(true, 0.5f);
    EXPECT_TRUE(_view.IsRendererEnabled());
    _stepper.StepSeconds(0.55, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(_view.Color().a, _blue.a);
}

TEST_F(FighterViewTest, TheSameVisibilityAgainDoesNothingDuringAFade) {
    _view.SetVisibleByModifier(false, 0.5f);
    _stepper.StepSeconds(0.25, 1.0 / 60.0);
    const float halfway = _view.Color().a;
    // A duration of zero would snap the alpha to 0 at once if the repeated request were not
    // ignored.
    _view.SetVisibleByModifier(false, 0.0f);
    EXPECT_FLOAT_EQ(_view.Color().a, halfway);
    EXPECT_TRUE(_view.IsRendererEnabled());
}

TEST_F(FighterViewTest, OverlaysCountTheirHoldersAndStayHiddenWhileTheFighterIs) {
    testing_support::LogCapture log;
    _view.SetBerserkerActive(true);
    _view.SetBerserkerActive(true);
    // Two requests and one release leave one holder, so the overlay stays.
    _view.SetBerserkerActive(false);
    EXPECT_TRUE(_view.IsOverlayShown(FighterView::Overlay::Berserker));
    _view.SetVisibleByModifier(false, 0.0f);
    EXPECT_FALSE(_view.IsOverlayShown(FighterView::Overlay::Berserker));

    // A release without a holder logs a warning and leaves the overlay hidden.
    _view.SetFreezeActive(false);
    EXPECT_EQ(
        log.Count(
            platform::LogLevel::Warning,
            "FighterSkillEffect->RemoveActiveRequest: Active actions counter is already 0. This should not "
            "happen."),
        1);
    EXPECT_FALSE(_view.IsOverlayShown(FighterView::Overlay::Freeze));
}

TEST(FighterStackVisualServiceTest, StackColourShiftsTheValueAndKeepsHueAndSaturation) {
    const glm::vec4 base{0.4f, 0.2f, 0.8f, 0.5f};  // value 0.8
    const glm::vec4 brighter = FighterStackVisualService::StackColor(base, 0.1f);
    // The value is the largest channel, so 0.8 + 0.1 gives a blue of 0.9. Red and green keep their
    // ratios to it, 0.4 / 0.8 and 0.2 / 0.8.
    EXPECT_NEAR(brighter.b, 0.9f, 1e-5f);
    EXPECT_NEAR(brighter.r / brighter.b, 0.5f, 1e-5f);
    EXPECT_NEAR(brighter.g / brighter.b, 0.25f, 1e-5f);
    // The result is opaque although the base has alpha 0.5.
    EXPECT_FLOAT_EQ(brighter.a, 1.0f);
    // Shifts beyond the range are clamped to a value between 0 and 1.
    EXPECT_NEAR(FighterStackVisualService::StackColor(base, 5.0f).b, 1.0f, 1e-6f);
    EXPECT_NEAR(FighterStackVisualService::StackColor(base, -5.0f).b, 0.0f, 1e-6f);
}

}  // namespace
}  // namespace brevok::Gameplays
