/*
 * Checks when the first-session detector reports that fetched configs were applied. The detector
 * listens to the provider's ready signal and reads the current state, then reports to analytics
 * through a property and an event. A fake provider and a recording analytics object stand at both
 * ends, so the tests set state and readiness by hand and read back what was reported. State has to
 * be set before readiness, because the report is made when readiness arrives.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/remote_configs/IFirstSessionRemoteConfigsAnalytics.h"
#include "app/remote_configs/IRemoteConfigsProvider.h"
#include "app/remote_configs/RemoteConfigsOnFirstSessionDetector.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "app/remote_configs/RemoteConfigsTestSupport.h"
#include "platform/async/TaskCompletionSource.h"

namespace Quenby::RemoteConfigs {
namespace {

class FakeProvider final : public IRemoteConfigsProvider {
public:
    [[nodiscard]] bool IsReadyToUse() const override { return ready; }
    platform::Task<bool> InitializeAsync(platform::CancellationToken) override {
        // The result is set before the task is handed out, so a caller gets a finished task and
        // needs no scheduler.
        platform::TaskCompletionSource<bool> done;
        done.TrySetResult(true);
        return done.Task();
    }
    void ClearSaved() override {}
    void Reload(std::function<void(bool)>) override {}
    void LogState(EStoragesState) override {}

    void SetReady(bool value) {
        // Stored before the signal is raised, so a listener that asks IsReadyToUse sees the new
        // value.
        ready = value;
        ReadyStateChanged.Invoke(value);
    }

    // Public so that a test can set it without raising the signal, as if the provider had become
    // ready before anyone subscribed.
    bool ready = false;
};

class RecordingAnalytics final : public IFirstSessionRemoteConfigsAnalytics {
public:
    [[nodiscard]] bool IsFirstSession() const override { return firstSession; }
    void SetFirstSessionRemoteConfigsLoaded(bool loaded) override { properties.push_back(loaded); }
    void TrackFirstSessionRemoteConfigsLoaded() override { ++events; }

    bool firstSession = true;
    // Keeps each reported value in order, so a repeated report shows up as an extra element and
    // not just as the same value.
    std::vector<bool> properties;
    int events = 0;
};

class RemoteConfigsOnFirstSessionDetectorTest : public ::testing::Test {
protected:
    remote_configs_testing::LogRecorder _log;
    FakeProvider _provider;
    RemoteConfigsStateProvider _states;
    RecordingAnalytics _analytics;
    // Declared last, so it is destroyed before the provider, states and analytics that it was
    // given.
    RemoteConfigsOnFirstSessionDetector _detector{_provider, _states, &_analytics};
};

TEST_F(RemoteConfigsOnFirstSessionDetectorTest,
       FetchAppliedOnTheFirstSessionSetsThePropertyAndSendsTheEventOnce) {
    _detector.Initialize();
    _states.SetCurrentState(EStoragesState::Remote, true);

    _provider.SetReady(true);
    // Readiness drops and returns. The second rise must add neither a property value nor an event.
    _provider.SetReady(false);
    _provider.SetReady(true);

    EXPECT_EQ(_analytics.properties, std::vector<bool>{true});
    EXPECT_EQ(_analytics.events, 1);
    EXPECT_TRUE(
        _log.Contains(platform::LogLevel::Info,
                      "RemoteConfigsOnFirstSessionDetector->Check: sessionFirstRun = True, isLoaded = True"));
}

TEST_F(RemoteConfigsOnFirstSessionDetectorTest, NoFetchedValuesSetsThePropertyFalseWithoutAnEvent) {
    _states.SetCurrentState(EStoragesState::Saved, true);
    // No signal follows, so Initialize itself has to look at the readiness it finds.
    _provider.ready = true;

    _detector.Initialize();

    // Saved values are not fetched ones: the property is still reported, as false, but the event
    // is held back.
    EXPECT_EQ(_analytics.properties, std::vector<bool>{false});
    EXPECT_EQ(_analytics.events, 0);
}

TEST_F(RemoteConfigsOnFirstSessionDetectorTest, LaterSessionsReportNothing) {
    _analytics.firstSession = false;
    _detector.Initialize();

    _provider.SetReady(true);

    EXPECT_TRUE(_analytics.properties.empty());
    EXPECT_EQ(_analytics.events, 0);
}

TEST_F(RemoteConfigsOnFirstSessionDetectorTest, DisposeUnsubscribes) {
    _detector.Initialize();
    _detector.Dispose();

    // The signal still fires after Dispose, and the empty list shows that the detector no longer
    // hears it.
    _provider.SetReady(true);

    EXPECT_TRUE(_analytics.properties.empty());
}

}  // namespace
}  // namespace Quenby::RemoteConfigs
