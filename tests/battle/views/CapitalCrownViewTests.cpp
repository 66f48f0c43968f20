/*
 * Checks the crown's height for its shield and iron defence states and the timed move between
 * them.
 */
#include "battle/views/CapitalCrownView.h"

#include <gtest/gtest.h>

#include "platform/tween/TweenManager.h"
#include "support/FrameStepper.h"

namespace brevok::Gameplays {
namespace {

TEST(CapitalCrownViewTest, TheShieldWinsAndDroppingItMovesToTheIronDefenceOffsetInItsMoveTime) {
    testing_support::FrameStepper stepper;
    platform::TweenManager tweens{stepper.Loop()};
    CapitalCrownView crown(tweens, {0.0f, 1.0f});
    crown.SetShieldState(true, true);
    crown.SetIronDefenceState(true, true);
    // The shield adds 0.5 to the base height of 1.0; iron defence alone would add 0.3.
    EXPECT_FLOAT_EQ(crown.LocalPosition().y, 1.5f);

    // With false as the second argument the crown glides: at 0.1 s it is between the heights, by
    // 0.22 s it has arrived.
    crown.SetShieldState(false, false);
    stepper.StepSeconds(0.1, 1.0 / 60.0);
    EXPECT_GT(crown.LocalPosition().y, 1.3f);
    EXPECT_LT(crown.LocalPosition().y, 1.5f);
    stepper.StepSeconds(0.12, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(crown.LocalPosition().y, 1.3f);

    crown.SetIronDefenceState(false, true);
    EXPECT_FLOAT_EQ(crown.LocalPosition().y, 1.0f);
}

}  // namespace
}  // namespace brevok::Gameplays
