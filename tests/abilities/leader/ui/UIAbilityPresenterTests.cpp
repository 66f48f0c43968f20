// The indicator's states as the player's button shows them from the real ability timers: a HUD
// shown halfway through a cooldown, and an ability with a duration from the tap to ready again.
#include <gtest/gtest.h>

#include "abilities/leader/ui/AbilitiesHudFixture.h"
#include "abilities/leader/ui/UIAbilityButtonWidget.h"
#include "abilities/leader/ui/UIAbilityGoWidget.h"
#include "abilities/leader/ui/UIAbilityIndicatorWidget.h"
#include "abilities/leader/ui/UIAbilityPresenter.h"
#include "abilities/leader/ui/UIAbilityWaveWidget.h"
#include "abilities/leader/ui/UIGameplayAbilitiesView.h"
#include "platform/ui/Button.h"

namespace brevok::Abilities::UI {
namespace {

using abilities_hud_testing::PlayerType;
using EState = UIAbilityPresenter::EState;

// Reaches the widgets through the shipped panel, so the tests read what the player's button shows
// and not just the presenter's state.
class UIAbilityPresenterTest : public abilities_hud_testing::AbilitiesHudFixture {
protected:
    // Leaves the battle unstarted, because a test may first want to give the player another
    // ability.
    void SetUp() override { MakeScreen(); }

    UIGameplayAbilitiesView& Panel() { return *Part<UIGameplayAbilitiesView>("abilities"); }
    UIAbilityButtonWidget& Button() { return *Panel().Button(); }
    UIAbilityIndicatorWidget& Indicator() { return *Button().Indicator(); }
    [[nodiscard]] bool Interactable() { return Button().GetButton()->IsInteractable(); }

    // Steps frame by frame for seconds and counts how often the icon starts to grow.
    int CountBumps(double seconds) {
        int bumps = 0;
        // Starts from the present state, so a bump already under way is not counted. The small
        // margin above 1 ignores rounding.
        bool grown = Indicator().IconScale() > 1.001f;
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            Frame();
            const bool now = Indicator().IconScale() > 1.001f;
            // Counts the step from rest to grown. Scales of 1, 1.1, 1.2, 1.1, 1 make one bump,
            // however many frames it lasts.
            bumps += now && !grown ? 1 : 0;
            grown = now;
        }
        return bumps;
    }
};

TEST_F(UIAbilityPresenterTest, ShownHalfwayThroughACooldownTheFillStartsAtHalfGrowsAndBumpsOnceSoonAfter) {
    StartBattle({{PlayerType::Player, 10}, {PlayerType::Second, 10}});
    // Passes 5 of the 10 s while the screen is still hidden, so the fill has to pick up the
    // running timer.
    Seconds(Cooldown / 2);

    ShowScreen();

    ASSERT_NE(Panel().Presenter(), nullptr);
    EXPECT_EQ(Panel().Presenter()->State(), EState::Cooldown);
    EXPECT_NEAR(Indicator().FillAmount(), 0.5f, 0.01f);
    EXPECT_FALSE(Indicator().ShowsReadyImages());
    EXPECT_FALSE(Interactable());
    // The delay before the bump plus one scale step up and one down.
    const float afterShow = Indicator().AfterShowViewDelay() + 2 * Indicator().ScaleStepDuration();
    EXPECT_EQ(CountBumps(afterShow + 0.1), 1) << "one bump shortly after the HUD shows";
    // Runs on to 2.5 s after the show. That is 7.5 s into the cooldown, hence the fill of 0.75.
    EXPECT_EQ(CountBumps(Cooldown / 4 - afterShow - 0.1), 0);
    EXPECT_NEAR(Indicator().FillAmount(), 0.75f, 0.02f);
    EXPECT_FALSE(Indicator().ShowsReadyImages());

    // The last 2.5 s, with half a second more for the bump to finish.
    EXPECT_EQ(CountBumps(Cooldown / 4 + 0.5), 1) << "the ready bump";
    EXPECT_EQ(Panel().Presenter()->State(), EState::Ready);
    EXPECT_TRUE(Indicator().ShowsReadyImages());
    EXPECT_FLOAT_EQ(Indicator().FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(Indicator().IconScale(), 1.0f);
    EXPECT_TRUE(Interactable());
    EXPECT_TRUE(Button().Wave()->IsShown());
    EXPECT_TRUE(Button().Go()->IsShown());
}

TEST_F(UIAbilityPresenterTest, AnAbilityWithADurationDrainsTheFillFirstThenGrowsItBackOverTheCooldown) {
    // A full preload skips the first cooldown, so the button can be tapped at once.
    GiveAbility(PlayerType::Player, 1.0f);
    StartBattle({{PlayerType::Player, 10}, {PlayerType::Second, 10}});
    ShowScreen();
    Frame();
    ASSERT_EQ(Panel().Presenter()->State(), EState::Ready);
    ASSERT_TRUE(Interactable());

    ASSERT_TRUE(Button().GetButton()->Click());
    Frame();

    EXPECT_EQ(Panel().Presenter()->State(), EState::Active);
    EXPECT_FALSE(Indicator().ShowsReadyImages());
    EXPECT_FALSE(Interactable());
    EXPECT_NEAR(Indicator().FillAmount(), 1.0f, 0.02f);
    // After 2 of the 4 s half the fill is gone: while active it shows the time left.
    Seconds(Duration / 2);
    EXPECT_NEAR(Indicator().FillAmount(), 0.5f, 0.02f);
    // The extra 0.05 s carries the clock over the change of state.
    Seconds(Duration / 2 + 0.05);
    EXPECT_EQ(Panel().Presenter()->State(), EState::Cooldown)
        << "the cooldown timer starts after the duration";
    // The cooldown is barely 0.05 s old, about 0.005 of its 10 s, so the fill is close to empty.
    EXPECT_LT(Indicator().FillAmount(), 0.02f);
    EXPECT_FALSE(Button().Wave()->IsShown());
    EXPECT_FALSE(Button().Go()->IsShown());
    // The fill now counts the other way, from empty towards full, and reaches half after 5 s.
    Seconds(Cooldown / 2);
    EXPECT_NEAR(Indicator().FillAmount(), 0.5f, 0.02f);
    EXPECT_FALSE(Indicator().ShowsReadyImages());
    Seconds(Cooldown / 2 + 0.5);
    EXPECT_EQ(Panel().Presenter()->State(), EState::Ready);
    EXPECT_TRUE(Indicator().ShowsReadyImages());
    EXPECT_TRUE(Interactable());
}

}  // namespace
}  // namespace brevok::Abilities::UI
