// Offer timing: the duration and cooldown ends from the saved times, and waits that survive a
// clock set back.
#include <gtest/gtest.h>

#include "OfferSystemTestRig.h"
#include "app/time/DateTimeExtensions.h"
#include "offers/system/OfferScheduleProvider.h"
#include "offers/system/OfferTimeScheduler.h"
#include "platform/async/Async.h"

namespace offers_tests {
namespace {

using namespace brevok::OfferSystem;
using app::DateTime;

// The day defaults to the first, so cases can be read as plain hours; tests pass a later day to
// put a time days away from the clock.
DateTime At(int hour, int minute, int day = 1) {
    return DateTime::FromParts(2026, 3, day, hour, minute);
}

// Times are compared in the form in which the store holds them, so the same helper serves for
// computed times and for saved ones.
std::string Text(const DateTime& time) {
    return app::DateTimeExtensions::ToSerializableString(time);
}

class OfferTimingTest : public ::testing::Test {
protected:
    OfferMachineRig _rig;
    OfferScheduleProvider& Provider() { return _rig.Container().Resolve<OfferScheduleProvider>(); }
    OfferTimeScheduler& Scheduler() { return _rig.Container().Resolve<OfferTimeScheduler>(); }
};

// A default DateTime in lastBought or durationEndSaved means that nothing was saved.
struct EndCase {
    const char* name;
    int cooldown;
    bool albumEnding;
    DateTime lastBought;
    DateTime durationEndSaved;
    DateTime durationEnd;
    DateTime cooldownEnd;
};

// The offer is first shown at 10:00 and last at 10:05. Normally the end is 10:00 plus 60 minutes,
// 11:00, and the cooldown runs from there: 13:00 with 120 minutes. With an album trigger the saved
// end is taken, and the cooldown runs from the last activity instead: a purchase at 10:30 gives
// 12:30, and no purchase gives 10:05 plus 120, 12:05, even though the offer lasts until 18:00.
TEST_F(OfferTimingTest, DurationAndCooldownEndsFollowTheSavedTimes) {
    const EndCase cases[] = {
        {"never bought", 120, false, DateTime(), DateTime(), At(11, 0), At(13, 0)},
        {"bought with an album-ending trigger", 120, true, At(10, 30), At(11, 0), At(11, 0), At(12, 30)},
        {"cooldown 0 starts at the later of activity and duration end", 0, false, DateTime(), DateTime(),
         At(11, 0), At(11, 0)},
        {"the album's saved end is used as it is", 120, true, DateTime(), At(18, 0), At(18, 0), At(12, 5)},
    };
    for (const EndCase& c : cases) {
        OfferSpec spec;
        // The case's index makes the id unique, so the times saved for one case can't be read by
        // the next in the shared store.
        spec.id = std::string("offer_") + std::to_string(&c - cases);
        spec.duration = 60;
        spec.cooldown = c.cooldown;
        if (c.albumEnding) {
            spec.triggers = {EOfferConditionType::ALBUM_ENDING};
        }
        OfferDefinition& offer = _rig.AddOffer(spec);
        offer.TimeDefinition().SetFirstShownTime(offer.Id(), At(10, 0));
        offer.TimeDefinition().SetLastShownCompletelyTime(offer.Id(), At(10, 5));
        offer.TimeDefinition().SetLastBoughtTime(offer.Id(), c.lastBought);
        offer.TimeDefinition().SetDurationEndTime(offer.Id(), c.durationEndSaved);

        EXPECT_EQ(Text(Provider().GetDurationEndTime(offer)), Text(c.durationEnd)) << c.name;
        EXPECT_EQ(Text(Provider().GetCooldownEndTime(offer)), Text(c.cooldownEnd)) << c.name;
    }
}

// A finite offer that was never shown counts its minutes from the minimum date, so its end is long
// past. Without an enabled duration, or with an infinite one, there is no end to pass, while an
// album-ending offer is judged by its saved end, here also unset.
TEST_F(OfferTimingTest, DurationPassedOnlyForFiniteOrAbsoluteDurations) {
    struct Case {
        const char* name;
        bool enabled;
        bool infinite;
        bool albumEnding;
        bool passed;
    };
    // Never shown: the first-shown time is the minimum date.
    const Case cases[] = {
        {"finite, never shown", true, false, false, true},
        {"flash", false, false, false, false},
        {"infinite", true, true, false, false},
        {"album ending never written", false, false, true, true},
    };
    for (const Case& c : cases) {
        OfferSpec spec;
        spec.id = std::string("offer_") + std::to_string(&c - cases);
        spec.durationEnabled = c.enabled;
        spec.infinite = c.infinite;
        if (c.albumEnding) {
            spec.triggers = {EOfferConditionType::ALBUM_ENDING};
        }
        OfferDefinition& offer = _rig.AddOffer(spec);
        EXPECT_EQ(Scheduler().IsDurationPassed(offer), c.passed) << c.name;
    }
}

TEST_F(OfferTimingTest, SavedTimesAheadOfTheClockReadAsNowAndAreSavedAgainButTheAlbumEndIsKept) {
    _rig.clock.now = At(10, 0);
    OfferSpec spec;
    spec.triggers = {EOfferConditionType::ALBUM_ENDING};
    OfferDefinition& offer = _rig.AddOffer(spec);
    // Marks the offer as shown; for one never shown the cooldown wait would end at once, as the
    // last test checks.
    offer.IncreaseShownCount();
    offer.TimeDefinition().SetFirstShownTime(offer.Id(), At(9, 0, 4));
    offer.TimeDefinition().SetLastShownCompletelyTime(offer.Id(), At(9, 5, 4));
    offer.TimeDefinition().SetLastBoughtTime(offer.Id(), At(9, 30, 4));
    offer.TimeDefinition().SetDurationEndTime(offer.Id(), At(12, 0, 4));

    platform::CancellationTokenSource source;
    // The saved times are corrected within this call: the store is read below before any frame is
    // stepped.
    platform::Task<void> wait = Scheduler().WaitForCooldownPassed(offer, source.Token());

    const std::string prefix = "offer.offer_definition.offer.";
    EXPECT_EQ(_rig.Store().GetString(prefix + "first_shown_time"), Text(At(10, 0)));
    EXPECT_EQ(_rig.Store().GetString(prefix + "last_show_completely_time"), Text(At(10, 0)));
    EXPECT_EQ(_rig.Store().GetString(prefix + "last_bought_time"), Text(At(10, 0)));
    // The album's end may rightly lie in the future, so it is not pulled back to now.
    EXPECT_EQ(_rig.Store().GetString(prefix + "duration_end_time"), Text(At(12, 0, 4)));
    // The cooldown counts from now: 120 minutes.
    _rig.clock.now = At(11, 59);
    // The wait notices the changed clock only when frames run, so each move of the clock is
    // followed by steps.
    _rig.Test().Step(2);
    EXPECT_FALSE(wait.IsCompleted());
    _rig.clock.now = At(12, 0);
    _rig.Test().Step(2);
    EXPECT_TRUE(wait.IsCompleted());
}

TEST_F(OfferTimingTest, RunningWaitsEndNoLaterThanTheirLengthAfterTheClockIsSetBack) {
    struct Case {
        const char* name;
        bool cooldown;
        // The longest wait that the offer's own lengths allow: the cooldown follows the duration,
        // so 60 + 120 gives 180 minutes.
        int longestMinutes;
    };
    const Case cases[] = {{"cooldown", true, 60 + 120}, {"duration", false, 60}};
    for (const Case& c : cases) {
        // The previous case left the clock set back, so each case starts again from day 10.
        _rig.clock.now = At(10, 0, 10);
        OfferSpec spec;
        spec.id = c.name;
        OfferDefinition& offer = _rig.AddOffer(spec);
        offer.IncreaseShownCount();
        offer.TimeDefinition().SetFirstShownTime(offer.Id(), _rig.clock.now);
        offer.TimeDefinition().SetLastShownCompletelyTime(offer.Id(), _rig.clock.now);
        platform::CancellationTokenSource source;
        platform::Task<void> wait = c.cooldown ? Scheduler().WaitForCooldownPassed(offer, source.Token())
                                               : Scheduler().WaitForDurationPassed(offer, source.Token());
        // Lets the wait get under way with the original clock before the clock jumps.
        _rig.Test().Step(2);

        // Three days back. A wait bound to its first end date would now last three days longer;
        // instead it must end 180 or 60 minutes after this moment, so it is checked one minute
        // before that and again on it.
        _rig.clock.now = At(10, 0, 7);
        _rig.Test().Step(2);
        _rig.clock.AddMinutes(c.longestMinutes - 1);
        _rig.Test().Step(2);
        EXPECT_FALSE(wait.IsCompleted()) << c.name;
        _rig.clock.AddMinutes(1);
        _rig.Test().Step(2);
        EXPECT_TRUE(wait.IsCompleted()) << c.name;
    }
}

TEST_F(OfferTimingTest, CooldownOfAnOfferNeverShownEndsWithinTheCall) {
    OfferSpec spec;
    spec.cooldown = 100000;
    OfferDefinition& offer = _rig.AddOffer(spec);
    platform::Task<void> wait = Scheduler().WaitForCooldownPassed(offer, {});
    // No frame is stepped, so the wait must finish inside the call despite the cooldown of 100000
    // minutes.
    EXPECT_TRUE(wait.IsCompleted());
}

}  // namespace
}  // namespace offers_tests
