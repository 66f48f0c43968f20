/*
 * Measures time in the foreground by jumping the clock in single long frames and switching pause
 * or focus on the loop. The handler adds whole seconds to a total, keeps the rest for later and
 * saves the total to the store, whose save counter shows when a write really happened.
 */
#include "app/info/playtime/PlaytimeAnalyticsHandler.h"

#include <gtest/gtest.h>

#include "support/FrameStepper.h"
#include "support/SaveCountingStore.h"

namespace Dravik::AppInfo {
namespace {

class PlaytimeAnalyticsHandlerTest : public ::testing::Test {
protected:
    void SetUp() override { _handler.Initialize(); }
    void TearDown() override { _handler.Dispose(); }

    // One frame of `seconds` real time: the clock jumps, nothing else happens.
    void Pass(double seconds) { _stepper.Step(1, seconds); }
    float Stored() const {
        // The default of -1 can't be a real total, so a missing key is not mistaken for zero
        // seconds.
        return _store.GetFloat(PlaytimeAnalyticsHandler::TotalForegroundSecondsKey, -1.0f);
    }

    testing_support::FrameStepper _stepper;
    testing_support::SaveCountingStore _store;
    PlaytimeAppStateWatcher _watcher{_stepper.Loop()};
    PlaytimeAnalyticsHandler _handler{_store, _stepper.Clock(), _watcher};
};

TEST_F(PlaytimeAnalyticsHandlerTest, OnlyWholeSecondsAreCountedAndTheFractionWaits) {
    Pass(59.6);
    _stepper.Loop().SetPaused(true);
    EXPECT_EQ(_handler.TotalForegroundSeconds(), 59.0f);
    EXPECT_NEAR(_handler.PendingForegroundSeconds(), 0.6, 1e-9);
    EXPECT_EQ(Stored(), 59.0f);

    // The 5 s pass while paused and are ignored. The waiting 0.6 s and the new 0.5 s make 1.1 s,
    // so the total goes from 59 to 60 and 0.1 s waits.
    Pass(5.0);
    _stepper.Loop().SetPaused(false);
    Pass(0.5);
    _handler.StopTrackingAndPersist();

    EXPECT_EQ(_handler.TotalForegroundSeconds(), 60.0f);
    EXPECT_NEAR(_handler.PendingForegroundSeconds(), 0.1, 1e-9);
}

TEST_F(PlaytimeAnalyticsHandlerTest, TimeAwayIsNotCounted) {
    struct Case {
        bool usePause;
    };
    for (const Case& c : {Case{true}, Case{false}}) {
        // Both cases share one handler, so each compares with the total it started from.
        float before = _handler.TotalForegroundSeconds();
        if (c.usePause) {
            _stepper.Loop().SetPaused(true);
        } else {
            _stepper.Loop().SetFocus(false);
        }
        Pass(3600.0);
        // An event that asks for the playtime while away must not count the time away either.
        EXPECT_EQ(_handler.GetPlaytime(), before);
        if (c.usePause) {
            _stepper.Loop().SetPaused(false);
        } else {
            _stepper.Loop().SetFocus(true);
        }
        Pass(10.0);
        // Pausing brings the ten seconds into the total; the resume puts the app back in the
        // foreground for the next case.
        _stepper.Loop().SetPaused(true);
        _stepper.Loop().SetPaused(false);
        EXPECT_EQ(_handler.TotalForegroundSeconds(), before + 10.0f);
    }
}

TEST_F(PlaytimeAnalyticsHandlerTest, GetPlaytimeWritesOnlyAfterAMinuteSinceTheLastWrite) {
    Pass(59.0);
    // The returned value is current even when it is not saved: at 59 s nothing is written, at 60 s
    // the first write follows.
    EXPECT_EQ(_handler.GetPlaytime(), 59.0f);
    EXPECT_EQ(_store.saves, 0);
    Pass(1.0);
    EXPECT_EQ(_handler.GetPlaytime(), 60.0f);
    EXPECT_EQ(_store.saves, 1);
    EXPECT_EQ(Stored(), 60.0f);
}

TEST_F(PlaytimeAnalyticsHandlerTest, NothingAddedMeansNothingWritten) {
    _stepper.Loop().SetPaused(true);
    _stepper.Loop().SetPaused(false);
    _handler.StopTrackingAndPersist();
    EXPECT_EQ(_store.saves, 0);
    EXPECT_FALSE(_store.HasKey(PlaytimeAnalyticsHandler::TotalForegroundSecondsKey));
}

TEST_F(PlaytimeAnalyticsHandlerTest, TotalCarriesOverLaunchesAndDisposeWritesIt) {
    Pass(12.0);
    _handler.Dispose();
    EXPECT_EQ(Stored(), 12.0f);

    PlaytimeAppStateWatcher watcher(_stepper.Loop());
    PlaytimeAnalyticsHandler nextLaunch(_store, _stepper.Clock(), watcher);
    nextLaunch.Initialize();
    Pass(3.0);
    EXPECT_EQ(nextLaunch.GetPlaytime(), 15.0f);
    nextLaunch.Dispose();
    // The test has already disposed this handler, so it is started again to give TearDown an
    // initialized one to dispose.
    _handler.Initialize();
}

}  // namespace
}  // namespace Dravik::AppInfo
