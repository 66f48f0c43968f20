// What remote configuration and A/B testing report through analytics, and the remote threshold of
// the social back end.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "platform/core/Clock.h"
#include "platform/store/InMemorySettingsStore.h"
#include "services/analytics/common/CommonEventsDataController.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/core/AnalyticsEventsExtensions.h"
#include "services/analytics/remote_configs/ABTestingAnalytics.h"
#include "services/analytics/remote_configs/AbTestingGroupCommonEventsDataProvider.h"
#include "services/analytics/remote_configs/FirstSessionRemoteConfigsAnalytics.h"
#include "services/analytics/revenue/AdRevenueAnalyticsEventData.h"
#include "services/analytics/revenue/IapRevenueDispatcher.h"
#include "services/analytics/wrappers/SocialAnalyticsRemoteConfig.h"
#include "services/support/LogCapture.h"

namespace Dravik::Analytics {
namespace {

using Parameters = std::map<std::string, std::string>;
using namespace Quenby::RemoteConfigs;

// Stores each event with its parameters as text, in the order of arrival, so the tests can address
// events by index.
class CloudRecorder final : public IAnalyticsWrapper {
public:
    [[nodiscard]] EAnalytic Analytic() const override { return EAnalytic::CLOUD; }
    [[nodiscard]] bool IsInitialized() const override { return true; }
    [[nodiscard]] bool IsInitializedSuccess() const override { return true; }
    // Forwards with an empty view, so an event without data lands in the same list with an empty
    // parameter map.
    bool TrackEvent(std::string_view eventName) override { return TrackEvent(eventName, {}); }
    bool TrackEvent(std::string_view eventName, AnalyticsEventsView eventsData) override {
        AnalyticsParameters data;
        AnalyticsEventsExtensions::GetData(eventsData, data);
        Parameters parameters;
        for (const auto& entry : data) {
            parameters[entry.name] = ToText(entry.value);
        }
        events.emplace_back(std::string(eventName), parameters);
        return true;
    }
    void TrackAdvRevenue(const AdRevenueAnalyticsEventData&) override {}
    bool TrackIapRevenue(const IapRevenueAnalyticsEventData&) override { return true; }
    void FlushBuffer() override {}
    std::vector<std::pair<std::string, Parameters>> events;
};

// Keeps boolean properties only; a flag written as text or as a number would be missing from the
// map.
class RecordingProperties final : public IUserPropertiesWrapper {
public:
    void Set(std::string_view, std::string_view) override {}
    void Set(std::string_view, std::int32_t) override {}
    void Set(std::string_view key, bool value) override { flags[std::string(key)] = value; }
    void Unset(std::string_view) override {}
    std::map<std::string, bool> flags;
};

// The settings store is shared on purpose. The saver writes to it, the tests build device
// identities on it, and what one object leaves there is what the next one finds, much as between
// two runs of the game.
class RemoteConfigsAnalyticsTest : public ::testing::Test {
protected:
    services_testing::LogCapture _log;
    platform::Clock _clock;
    platform::InMemorySettingsStore _store;
    CloudRecorder _cloud;
    std::vector<IAnalyticsWrapper*> _wrappers{&_cloud};
    CommonEventsDataController _common;
    IapRevenueDispatcher _dispatcher{_wrappers, {}, _clock};
    Analytic _analytic{_wrappers, _common, _dispatcher};
    AnalyticsEventsDataSaver _saver{_store};
};

// Two paths are checked together. Group actions go out as events of their own, while the saved
// group reaches other events through the provider and the common data.
TEST_F(RemoteConfigsAnalyticsTest, GroupActionsAndTheSavedGroupFollowThePlayersTestGroup) {
    AbTestingGroupCommonEventsDataProvider provider(_common, _saver);
    provider.Initialize();
    ABTestingAnalytics abTesting(_analytic, _saver);

    abTesting.TrackGroupAction({"t1", "b", "valid"});
    abTesting.TrackGroupAction({"t1", "b", "add"});
    // From here until DeleteGroupData the saved group joins the common data, so the first
    // level_start carries ab_group and the second carries nothing. Neither call passes a record of
    // its own.
    abTesting.SaveGroupData({"t1", "b"});
    _analytic.TrackEvent("level_start", EAnalytic::CLOUD, true);
    abTesting.DeleteGroupData();
    _analytic.TrackEvent("level_start", EAnalytic::CLOUD, true);

    ASSERT_EQ(_cloud.events.size(), 4u);
    // Test and group are joined with a colon, so "t1" and "b" become "t1:b". No ab_group parameter
    // is added here, since no group had been saved yet.
    EXPECT_EQ(_cloud.events[0], (std::pair<std::string, Parameters>{
                                    "ab_group", {{"ab_group_name", "t1:b"}, {"action", "valid"}}}));
    EXPECT_EQ(_cloud.events[1].second.at("action"), "add");
    EXPECT_EQ(_cloud.events[2].second, (Parameters{{"ab_group", "t1:b"}}));
    EXPECT_TRUE(_cloud.events[3].second.empty());
    // Deleting has to remove the stored key as well, or a later run would pick the old group up
    // again.
    EXPECT_FALSE(_store.HasKey("analytics_event_data.ab_testing_group_data"));
    // Disposed in the body, while the common data and the saver it refers to still exist.
    provider.Dispose();
}

TEST_F(RemoteConfigsAnalyticsTest, FirstSessionReportSetsThePropertyAndSendsTheEvent) {
    UserPropertiesBridge bridge;
    RecordingProperties properties;
    bridge.RegisterHandler(properties);
    platform::DeviceIdentity device(_store);
    FirstSessionRemoteConfigsAnalytics report(_analytic, bridge, device);

    EXPECT_TRUE(report.IsFirstSession());
    // Setting the property and sending the event are separate calls: the first goes through the
    // bridge to the properties, the second through the facade to CLOUD. They share the same name
    // on both sides.
    report.SetFirstSessionRemoteConfigsLoaded(true);
    report.TrackFirstSessionRemoteConfigsLoaded();

    EXPECT_EQ(properties.flags, (std::map<std::string, bool>{{"first_session_rc_loaded", true}}));
    ASSERT_EQ(_cloud.events.size(), 1u);
    EXPECT_EQ(_cloud.events[0].first, "first_session_rc_loaded");
    // A second identity over the same store plays the next launch. It must find what the first one
    // left there and no longer report a first session.
    platform::DeviceIdentity nextRun(_store);
    EXPECT_FALSE(FirstSessionRemoteConfigsAnalytics(_analytic, bridge, nextRun).IsFirstSession());
}

// Follows the threshold through both sources: the consumer's default of 10 applies at Initialize,
// and the fetched value replaces it later.
TEST(SocialAnalyticsRemoteConfigTest, ThresholdFollowsTheAnalyticStorage) {
    RemoteConfigConsumerParams analytic;
    analytic.Id = "analytic";
    analytic.Default.IntElements = {{"analytic_social_event_ads_cumulative_amount", 10}};
    std::vector<RemoteConfigConsumerParams> consumers{analytic};
    RemoteConfigsStateProvider states;
    RemoteConfigStorageManagers managers(consumers, states);
    SocialAnalyticsCumulativeRevenue cumulative;
    SocialAnalyticsRemoteConfig config(cumulative, &managers, &states);

    config.Initialize();
    EXPECT_EQ(cumulative.AdsCumulativeAmount(), 10);

    // Fetched values are texts, so "3" has to be parsed before it can serve as the integer
    // threshold. The key must match the default's key exactly.
    RemoteConfigTexts fetched{{"analytic_social_event_ads_cumulative_amount", "3"}};
    // The texts go into the storage before the state is announced, so whatever reacts to the new
    // state already finds 3 there.
    managers.Find("analytic")->SetConfigs(EStoragesState::Remote, fetched);
    states.SetCurrentState(EStoragesState::Remote, true);
    EXPECT_EQ(cumulative.AdsCumulativeAmount(), 3);
    config.Dispose();
}

// Null managers and a null state provider are accepted. Initialize then has nothing to read, and
// the built-in threshold of 30 stays in force.
TEST(SocialAnalyticsRemoteConfigTest, WithoutRemoteConfigurationTheThresholdStaysThirty) {
    SocialAnalyticsCumulativeRevenue cumulative;
    SocialAnalyticsRemoteConfig config(cumulative, nullptr, nullptr);
    config.Initialize();
    EXPECT_EQ(cumulative.AdsCumulativeAmount(), 30);
    config.Dispose();
}

}  // namespace
}  // namespace Dravik::Analytics
