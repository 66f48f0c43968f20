/*
 * Checks how the production marker picks its state from owner, speeds and activity, and how it
 * fades. NextState is a static function tested by table; UpdateStatus is driven through a real
 * tween loop.
 */
#include "battle/views/PopulationStatusView.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/tween/TweenManager.h"
#include "support/FrameStepper.h"

namespace brevok::Gameplays {
namespace {

using app::PlayerType;
using State = PopulationStatusView::EAnimationState;

TEST(PopulationStatusViewTest, TheStateFollowsSpeedsActivityAndProduction) {
    struct Case {
        const char* name;
        PlayerType owner;
        float base;
        float current;
        bool active;
        bool canSpawn;
        State state;
    };
    // The first three rows have a current speed of 2, which would otherwise count as faster, so
    // they show that owner, activity and base speed take precedence. In the row named same, 1e-8
    // is lost in float rounding and the sum is exactly 1. A NaN speed is neither faster, slower
    // nor equal and ends up disabled.
    const Case cases[] = {
        {"neutral", PlayerType::Neutral, 1.0f, 2.0f, true, true, State::DISABLED},
        {"inactive", PlayerType::Player, 1.0f, 2.0f, false, true, State::DISABLED},
        {"no base speed", PlayerType::Player, 0.0f, 2.0f, true, true, State::DISABLED},
        {"full", PlayerType::Player, 1.0f, 1.0f, true, false, State::PAUSE},
        {"same", PlayerType::Player, 1.0f, 1.0f + 1e-8f, true, true, State::DEFAULT},
        {"faster", PlayerType::Second, 1.0f, 1.5f, true, true, State::POSITIVE},
        {"slower", PlayerType::Player, 1.0f, 0.5f, true, true, State::NEGATIVE},
        {"not a number", PlayerType::Player, 1.0f, std::nanf(""), true, true, State::DISABLED},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PopulationStatusView::NextState(c.owner, c.base, c.current, c.active, c.canSpawn), c.state)
            << c.name;
    }
}

TEST(PopulationStatusViewTest, TheMarkerFadesInOnAChangeAndOut) {
    testing_support::FrameStepper stepper;
    platform::TweenManager tweens{stepper.Loop()};
    PopulationStatusView view(tweens);
    view.UpdateStatus(PlayerType::Player, 1.0f, 2.0f, true, true);
    EXPECT_EQ(view.CurrentState(), State::POSITIVE);
    stepper.StepSeconds(0.55, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(view.Alpha(), 1.0f);
    // Equal speeds give the default state, for which the marker fades out again.
    view.UpdateStatus(PlayerType::Player, 1.0f, 1.0f, true, true);
    stepper.StepSeconds(0.55, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(view.Alpha(), 0.0f);
}

}  // namespace
}  // namespace brevok::Gameplays
