/*
 * Checks the scaled-time delay helper by stepping a test clock by hand: a wait of zero or less is
 * complete on return, while a longer one advances with the time scale and yields true at its end
 * or false when cancelled.
 */
#include "abilities/leader/AbilityAsyncUtils.h"

#include <gtest/gtest.h>

#include "platform/async/CancellationTokenSource.h"
#include "support/TaskValue.h"
#include "support/TestContainer.h"

namespace brevok::Abilities {
namespace {

using testing_support::ValueOf;

class AbilityAsyncUtilsTest : public ::testing::Test {
protected:
    testing_support::TestContainer _test;
};

TEST_F(AbilityAsyncUtilsTest, NoTimeCompletesInsideTheCallEvenWithACancelledToken) {
    platform::CancellationTokenSource source;
    source.Cancel();
    // Completion wins over the cancelled token here: the result is true, not false.
    for (float seconds : {0.0f, -2.0f}) {
        const platform::Task<bool> wait = AbilityAsyncUtils::DelayScaledSeconds(seconds, source.Token());
        ASSERT_TRUE(wait.IsCompleted()) << seconds;
        EXPECT_TRUE(ValueOf(wait));
    }
}

TEST_F(AbilityAsyncUtilsTest, AWaitRunsInScaledTimeAndACancelEndsItFalseAtTheNextCheck) {
    platform::CancellationTokenSource source;
    const platform::Task<bool> done = AbilityAsyncUtils::DelayScaledSeconds(1.0f, {});
    const platform::Task<bool> cancelled = AbilityAsyncUtils::DelayScaledSeconds(1.0f, source.Token());

    // At scale 0 these 2 s add nothing to the 1 s wait.
    _test.Stepper().Clock().SetTimeScale(0.0f);
    _test.StepSeconds(2.0);
    EXPECT_FALSE(done.IsCompleted());
    _test.Stepper().Clock().SetTimeScale(1.0f);
    _test.StepSeconds(0.5);
    source.Cancel();
    // Cancel does not resume the waiter by itself; the next step does.
    EXPECT_FALSE(cancelled.IsCompleted());
    _test.Step();
    ASSERT_TRUE(cancelled.IsCompleted());
    EXPECT_FALSE(ValueOf(cancelled));
    EXPECT_FALSE(done.IsCompleted());
    // Scaled time is now a little over 0.5 + 0.6 = 1.1 s, past the 1 s asked for.
    _test.StepSeconds(0.6);

    ASSERT_TRUE(done.IsCompleted());
    EXPECT_TRUE(ValueOf(done));
}

}  // namespace
}  // namespace brevok::Abilities
