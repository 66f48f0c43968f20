// The app information as analytics sees it: playtime, tester flag, session block and the technical
// event's first-run flag, through the facade to a recording back end.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/info/identifier/IIdentifierProvider.h"
#include "platform/store/InMemorySettingsStore.h"
#include "services/analytics/app_info/IdentifierCommonEventsDataProvider.h"
#include "services/analytics/app_info/PlaytimeCommonEventsDataProvider.h"
#include "services/analytics/app_info/SessionInfoAnalyticsCommonEventsDataProvider.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/core/AnalyticsEventsExtensions.h"
#include "services/analytics/revenue/AdRevenueAnalyticsEventData.h"
#include "services/analytics/revenue/IapRevenueDispatcher.h"
#include "services/analytics/saves/TechnicalAnalytics.h"
#include "services/support/LogCapture.h"
#include "support/FrameStepper.h"

namespace Dravik::Analytics {
namespace {

using Parameters = std::map<std::string, std::string>;

// Stands in for the cloud back end and reports itself as started, so events can reach it straight
// away. It keeps the parameters of each event as text and drops the event's name, so tests tell
// events apart by their index.
class CloudRecorder final : public IAnalyticsWrapper {
public:
    [[nodiscard]] EAnalytic Analytic() const override { return EAnalytic::CLOUD; }
    [[nodiscard]] bool IsInitialized() const override { return true; }
    [[nodiscard]] bool IsInitializedSuccess() const override { return true; }
    // A call without records goes through the same path with an empty list and so leaves an empty
    // map, which keeps the indexes in step with the number of events.
    bool TrackEvent(std::string_view eventName) override { return TrackEvent(eventName, {}); }
    bool TrackEvent(std::string_view, AnalyticsEventsView eventsData) override {
        AnalyticsParameters data;
        AnalyticsEventsExtensions::GetData(eventsData, data);
        Parameters parameters;
        for (const auto& entry : data) {
            // Turning values into text lets numbers, flags and strings share one map type: a
            // playtime of 0 is compared as "0".
            parameters[entry.name] = ToText(entry.value);
        }
        events.push_back(parameters);
        return true;
    }
    void TrackAdvRevenue(const AdRevenueAnalyticsEventData&) override {}
    bool TrackIapRevenue(const IapRevenueAnalyticsEventData&) override { return true; }
    void FlushBuffer() override {}
    std::vector<Parameters> events;
};

// The tester flag is public so that a test can change it between two events.
class FixedIdentifier final : public AppInfo::IIdentifierProvider {
public:
    [[nodiscard]] const std::string& UserId() const override { return _id; }
    [[nodiscard]] bool IsTester() const override { return tester; }
    platform::Task<> InitializeAsync(platform::CancellationToken) override { co_return; }
    bool tester = false;

private:
    std::string _id = "user";
};

class AppInfoAnalyticsTest : public ::testing::Test {
protected:
    // The event has no records of its own and asks for common data, so what arrives is just what
    // the registered providers add.
    void Send() { _analytic.TrackEvent("ping", EAnalytic::CLOUD, true); }

    // Later members are built from earlier ones: _wrappers points at _cloud, and _analytic takes
    // _wrappers, _common and _dispatcher. Moving one above what it uses would hand over an object
    // that is not yet constructed.
    services_testing::LogCapture _log;
    testing_support::FrameStepper _stepper;
    platform::InMemorySettingsStore _store;
    CloudRecorder _cloud;
    std::vector<IAnalyticsWrapper*> _wrappers{&_cloud};
    CommonEventsDataController _common;
    IapRevenueDispatcher _dispatcher{_wrappers, {}, _stepper.Clock()};
    Analytic _analytic{_wrappers, _common, _dispatcher};
};

TEST_F(AppInfoAnalyticsTest, PlaytimeIsZeroInTheFirstMinuteAndOneFromSixtySeconds) {
    AppInfo::PlaytimeAppStateWatcher watcher(_stepper.Loop());
    AppInfo::PlaytimeAnalyticsHandler handler(_store, _stepper.Clock(), watcher);
    // The handler is initialized before the provider that reads it, and the two are disposed in
    // the opposite order at the end.
    handler.Initialize();
    PlaytimeCommonEventsDataProvider provider(_common, handler);
    provider.Initialize();

    _stepper.Step(1, 59.0);
    Send();
    // 59 + 1 brings the total to exactly 60 seconds, the first moment at which the playtime must
    // be 1. The event sent at 59 must still say 0, so the value is in whole minutes, rounded down.
    _stepper.Step(1, 1.0);
    Send();

    EXPECT_EQ(_cloud.events[0].at("playtime"), "0");
    EXPECT_EQ(_cloud.events[1].at("playtime"), "1");
    // The provider is a local and _common belongs to the fixture, so it is disposed before it goes
    // out of scope.
    provider.Dispose();
    handler.Dispose();
}

TEST_F(AppInfoAnalyticsTest, EveryEventCarriesTheTesterFlag) {
    FixedIdentifier identifier;
    IdentifierCommonEventsDataProvider provider(_common, identifier);
    provider.Initialize();
    Send();
    // Changed after Initialize, so the second event can say "true" only if the flag is read again
    // for each event.
    identifier.tester = true;
    Send();
    EXPECT_EQ(_cloud.events[0].at("is_tester"), "false");
    EXPECT_EQ(_cloud.events[1].at("is_tester"), "true");
    provider.Dispose();
}

TEST_F(AppInfoAnalyticsTest, SavedSessionBlockOfTheLastRunIsACommonParameterAtOnce) {
    // A temporary saver plays the last run. The saver built next shares nothing with it but the
    // store, so the values 7 and 3 must come back from there.
    AnalyticsEventsDataSaver(_store).TrySaveEventData(SessionInfoAnalyticsEventData::SavedBlockKey,
                                                      std::make_shared<SessionInfoAnalyticsEventData>(7, 3),
                                                      true);
    AnalyticsEventsDataSaver saver(_store);
    SessionInfoAnalyticsCommonEventsDataProvider provider(_common, saver);
    provider.Initialize();
    Send();
    // The whole map is compared, so an additional parameter would fail the test as well as a
    // missing one.
    EXPECT_EQ(_cloud.events[0], (Parameters{{"session_number", "7"}, {"day_number", "3"}}));
    // Pins the full store key. A block saved under one key would not be found by a later run that
    // looks under another.
    EXPECT_TRUE(_store.HasKey("analytics_event_data.dravik.session_info.event_data"));
    provider.Dispose();
}

TEST_F(AppInfoAnalyticsTest, TechnicalEventSaysFirstStartOnlyInTheRunThatInstalled) {
    // Built on an empty store, this identity counts as the installing run. The second one is built
    // on the same store after it and therefore counts as a later run.
    platform::DeviceIdentity installRun(_store);
    TechnicalAnalytics(_analytic, installRun).TrackTechnicalEvent("init_start");
    platform::DeviceIdentity laterRun(_store);
    TechnicalAnalytics laterTechnical(_analytic, laterRun);
    // Remote configuration reaches it through its own interface.
    Quenby::RemoteConfigs::ITechnicalAnalytics& technical = laterTechnical;
    technical.TrackTechnicalEvent("remote_configs_fetch");

    // No provider is registered with _common here, so the event's own two parameters are all that
    // arrives.
    EXPECT_EQ(_cloud.events[0], (Parameters{{"step_name", "init_start"}, {"first_start", "True"}}));
    EXPECT_EQ(_cloud.events[1],
              (Parameters{{"step_name", "remote_configs_fetch"}, {"first_start", "False"}}));
}

}  // namespace
}  // namespace Dravik::Analytics
