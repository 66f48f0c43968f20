// The daily slots' renewal timer: started at 10:00 it waits once, 14 hours of game time, for the
// coming midnight; a fresh install, a saved moment of yesterday or one that cannot be read is not
// running, and a saved moment still ahead runs for what is left.
#include <gtest/gtest.h>

#include "app/prefs/PrefsExtensions.h"
#include "economy/store/daily/DailySlotsStoreGroupTimer.h"
#include "platform/store/InMemorySettingsStore.h"
#include "skins/store/daily/DailySlotsRig.h"
#include "support/LogCapture.h"

namespace brevok::Store {
namespace {

using daily_slots_testing::DailySlotsJson;
using daily_slots_testing::DailySlotsRig;

// Drives the renewal timer through its two entries, StartTimer for a new wait and LoadTimer for a
// saved one, and watches its two signals. Two clocks are involved: dateTime.now is set by hand and
// decides how much time is left, while the stepper's frames, multiplied by the time scale, use
// that time up. The saved moment in the store links the entries, so tests write it directly before
// loading.
constexpr double Third = 1.0 / 3.0;

class DailySlotsStoreGroupTimerTest : public ::testing::Test {
protected:
    DailySlotsStoreGroupTimerTest() {
        // The date is set before Start, so anything that reads it while starting already sees
        // 10:00.
        _rig.economy->dateTime.now = app::DateTime::FromParts(2026, 3, 5, 10, 0, 0);
        _rig.Start();
        // Subscribing after Start keeps signals raised during startup out of the counts.
        Timer().TimeExpired.Subscribe([this] { ++_expired; });
        Timer().TimeoutChanged.Subscribe([this](const app::DateTime& time) { _timeouts.push_back(time); });
    }
    DailySlotsStoreGroupTimer& Timer() { return _rig.Get<DailySlotsStoreGroupTimer>(); }

    testing_support::LogCapture _log;
    platform::InMemorySettingsStore _store;
    DailySlotsRig _rig{_store, DailySlotsJson("[]")};
    int _expired = 0;
    std::vector<app::DateTime> _timeouts;
};

TEST_F(DailySlotsStoreGroupTimerTest, StartedAtTenItWaitsOnceFourteenHoursOfGameTime) {
    Timer().StartTimer();

    EXPECT_TRUE(Timer().IsTimerActive());
    EXPECT_EQ(Timer().TimeoutTime(), app::DateTime::FromParts(2026, 3, 6));
    EXPECT_EQ(_timeouts, std::vector<app::DateTime>{app::DateTime::FromParts(2026, 3, 6)});
    EXPECT_EQ(app::PrefsExtensions::GetDateTime(_store, DailySlotsStoreGroupTimer::TIMEOUT_KEY),
              app::DateTime::FromParts(2026, 3, 6));
    // Frames are cut to a third of a second, so a scaled clock plays 100 s a frame.
    _rig.stepper.Clock().SetTimeScale(300.0f);
    // Fourteen hours are 50400 s, or 504 frames of 100 s. After 503 frames 100 s remain; the next
    // two pass the end with one frame to spare for rounding.
    _rig.stepper.Step(503, Third);
    EXPECT_EQ(_expired, 0);
    EXPECT_TRUE(Timer().IsTimerActive());
    _rig.stepper.Step(2, Third);
    EXPECT_EQ(_expired, 1);
    EXPECT_FALSE(Timer().IsTimerActive());
    // Another 10000 s go by without a second signal: the timer does not restart itself.
    _rig.stepper.Step(100, Third);
    EXPECT_EQ(_expired, 1);
}

// With nothing saved the timeout becomes midnight of the current day, which has already passed at
// 10:00. Text that merely begins with digits counts as unreadable, gives MinValue and logs an
// error.
TEST_F(DailySlotsStoreGroupTimerTest, AMomentThatHasPassedOrCannotBeReadIsNotRunning) {
    const struct {
        const char* saved;
        app::DateTime timeout;
        bool logged;
    } cases[] = {{nullptr, app::DateTime::FromParts(2026, 3, 5), false},
                 {"yesterday", app::DateTime::FromParts(2026, 3, 4), false},
                 {"12x", app::DateTime::MinValue(), true}};

    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved == nullptr ? "none" : c.saved);
        _store.DeleteKey(DailySlotsStoreGroupTimer::TIMEOUT_KEY);
        // The word yesterday is a marker for this loop and is not stored; the case's own timeout
        // is written in the proper format instead.
        if (c.saved != nullptr && std::string(c.saved) == "yesterday") {
            app::PrefsExtensions::SetDateTime(_store, DailySlotsStoreGroupTimer::TIMEOUT_KEY, c.timeout);
        } else if (c.saved != nullptr) {
            _store.SetString(DailySlotsStoreGroupTimer::TIMEOUT_KEY, c.saved);
        }
        _timeouts.clear();
        const int before = _log.Count(platform::LogLevel::Error, "store.daily_slots.timeout");

        Timer().LoadTimer();

        EXPECT_FALSE(Timer().IsTimerActive());
        // Loading announces the timeout even when the timer does not run.
        EXPECT_EQ(_timeouts, std::vector<app::DateTime>{c.timeout});
        EXPECT_EQ(_log.Count(platform::LogLevel::Error, "store.daily_slots.timeout") - before, c.logged ? 1 : 0);
        // A missed moment raises no TimeExpired, so a caller learns of it only by finding the
        // timer inactive after LoadTimer.
        _rig.stepper.Step(2, 1.0);
        EXPECT_EQ(_expired, 0);
    }
}

TEST_F(DailySlotsStoreGroupTimerTest, AMomentStillAheadRunsForWhatIsLeftAndStopsWhenTold) {
    app::PrefsExtensions::SetDateTime(_store, DailySlotsStoreGroupTimer::TIMEOUT_KEY,
                                      app::DateTime::FromParts(2026, 3, 5, 10, 0, 30));

    // Three times a third of a second makes each frame one second, so the 30 s left take 30
    // frames: 29 are too few and 31 are enough.
    _rig.stepper.Clock().SetTimeScale(3.0f);

    Timer().LoadTimer();

    EXPECT_TRUE(Timer().IsTimerActive());
    _rig.stepper.Step(29, Third);
    EXPECT_EQ(_expired, 0);
    _rig.stepper.Step(2, Third);
    EXPECT_EQ(_expired, 1);
    // One second past the saved moment is enough for a load not to start the timer.
    _rig.economy->dateTime.now = app::DateTime::FromParts(2026, 3, 5, 10, 0, 31);
    Timer().LoadTimer();
    EXPECT_FALSE(Timer().IsTimerActive());
    _rig.economy->dateTime.now = app::DateTime::FromParts(2026, 3, 5, 10, 0, 0);
    app::PrefsExtensions::SetDateTime(_store, DailySlotsStoreGroupTimer::TIMEOUT_KEY,
                                      app::DateTime::FromParts(2026, 3, 5, 10, 0, 30));
    Timer().LoadTimer();
    Timer().StopTimer();
    // Ninety seconds are three times what was left, so the count staying at 1 shows that the
    // stopped wait was dropped.
    _rig.stepper.Step(90, Third);
    EXPECT_EQ(_expired, 1);
}

}  // namespace
}  // namespace brevok::Store
