// The daily reset: when the next one falls, a reset missed while the app was closed, the timer at
// the reset moment and a clock set back by days.
#include <gtest/gtest.h>

#include "app/time/DateTimeExtensions.h"
#include "daily/lucky_wheel/support/LuckyWheelRig.h"
#include "support/LogCapture.h"

namespace lucky_wheel_testing {
namespace {

// Fixes the year and month so that tests name just the day and time; At(6, 0) is the midnight that
// begins the 6th.
app::DateTime At(int day, int hour, int minute = 0, int second = 0, int millisecond = 0) {
    return app::DateTime::FromParts(2026, 3, day, hour, minute, second, millisecond);
}

class WheelSpinsFreeResetServiceTest : public ::testing::Test {
protected:
    // The time has to be set before Build, because the first Build takes its clock from startTime.
    void StartAt(const app::DateTime& now) {
        rig.startTime = now;
        rig.Build();
    }
    // Takes both claims and spends one ticket, leaving 5 + 3 - 1 = 7 tickets, no claims and one
    // spin used. The save commits this so that a Restart keeps it. A failed ASSERT here returns
    // from this helper, not from the calling test.
    void UseTheDay() {
        ASSERT_TRUE(rig.tickets->TryClaim(app::ECostType::FREE));
        ASSERT_TRUE(rig.tickets->TryClaim(app::ECostType::ADS));
        ASSERT_TRUE(rig.currency->TrySpendSpin());
        rig.store.Save();
    }

    testing_support::LogCapture log;
    LuckyWheelRig rig;
};

TEST_F(WheelSpinsFreeResetServiceTest, TheNextResetIsTodaysMomentUnlessItHasPassed) {
    // A reset time equal to now counts as not yet passed: 15:00 at exactly 15:00 stays on the 5th,
    // while 00:00 at 15:00 moves on to the 6th.
    const struct {
        const char* resetTime;
        app::DateTime now;
        app::DateTime next;
    } cases[] = {
        {"00:00:00", At(5, 15), At(6, 0)},
        {"18:30:00", At(5, 15), At(5, 18, 30)},
        {"15:00:00", At(5, 15), At(5, 15)},
        {"04:00:00", At(5, 3, 59, 59), At(5, 4)},
    };
    for (const auto& c : cases) {
        rig.spins._resetSpinsTime._triggerTime = c.resetTime;
        EXPECT_EQ(WheelSpinsFreeResetService::NextResetMoment(c.now, rig.spins), c.next) << c.resetTime;
    }
}

TEST_F(WheelSpinsFreeResetServiceTest, AFirstStartResetsAndTimesTheNextMidnight) {
    StartAt(At(5, 15));

    EXPECT_EQ(rig.reset->TimeOut(), At(6, 0));
    EXPECT_EQ(rig.store.committed.GetString(WheelSpinsFreeResetDataProvider::SaveKey),
              "2026-03-06 00:00:00Z");
    // The last reset is one day before the time-out: midnight of the 6th gives midnight of the
    // 5th.
    EXPECT_EQ(rig.reset->GetLastResetTime(), At(5, 0));
}

TEST_F(WheelSpinsFreeResetServiceTest, AStartAtTheResetMomentResetsOnceAndTimesTheNextDay) {
    StartAt(At(5, 15));
    UseTheDay();
    // Sets the clock to exactly the saved time-out without stepping a frame, so the reset has to
    // come from the start itself and not from the timer.
    rig.economy->dateTime.now = At(6, 0);

    rig.Restart();

    EXPECT_EQ(rig.tickets->SpinsUsed(), 0);
    EXPECT_EQ(rig.reset->TimeOut(), At(7, 0));
    EXPECT_TRUE(rig.tickets->CanClaimFree());
}

TEST_F(WheelSpinsFreeResetServiceTest, TheResetFallsWithinASecondOfItsMoment) {
    StartAt(At(5, 23, 59, 59, 500));
    UseTheDay();
    int resets = 0;
    // Subscribed after the start, so the count covers just what happens while the clock advances.
    rig.reset->DailyResetHappened.Subscribe([&] { ++resets; });

    // Moves the clock from 23:59:59.5 to 00:00:00.5 and then steps the frames in which the timer
    // can notice it.
    rig.Advance(1.0);

    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(rig.tickets->CanClaimFree());
    EXPECT_EQ(rig.tickets->SpinsUsed(), 0);
    EXPECT_EQ(rig.reset->TimeOut(), At(7, 0));
    // The reset gives back claims and clears the spin count, but leaves the 7 tickets from
    // UseTheDay alone.
    EXPECT_EQ(rig.currency->Amount(), 7);
}

TEST_F(WheelSpinsFreeResetServiceTest, AResetMissedWhileClosedHappensAtTheNextStart) {
    StartAt(At(5, 15));
    UseTheDay();
    rig.economy->dateTime.now = At(6, 10);

    rig.Restart();

    EXPECT_EQ(rig.tickets->ClaimsLeft(), 2);
    EXPECT_EQ(rig.tickets->SpinsUsed(), 0);
    EXPECT_EQ(rig.reset->TimeOut(), At(7, 0));
}

TEST_F(WheelSpinsFreeResetServiceTest, AClockSetBackByDaysResetsWithinOnePeriod) {
    StartAt(At(8, 15));
    UseTheDay();
    // The saved time-out is midnight of the 9th, which from here would mean a wait of 3 days and
    // 14 hours. The start brings it back to the next midnight, the 6th.
    rig.economy->dateTime.now = At(5, 10);

    rig.Restart();

    // The day's claims stay used until the next reset moment, which is no longer days away.
    EXPECT_EQ(rig.tickets->ClaimsLeft(), 0);
    EXPECT_EQ(rig.reset->TimeOut(), At(6, 0));
    rig.economy->dateTime.now = At(5, 23, 59, 59, 500);
    rig.Advance(1.0);
    EXPECT_TRUE(rig.tickets->CanClaimFree());
}

}  // namespace
}  // namespace lucky_wheel_testing
