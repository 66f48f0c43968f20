/*
 * Checks what happens to events tracked before the SDK initializer has finished: they are cached,
 * then replayed or dropped. The fixture initializes the wrapper, starts the SDK and steps one
 * frame, but leaves the initializer unfinished, so a test begins in the waiting state and chooses
 * the outcome with Finish. Results are read from the JSON lines the SDK keeps, from the wrapper's
 * cache counters and from the captured log.
 */
#include "services/analytics/wrappers/BaseAnalyticsWrapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/sdk/CloudAnalyticsSdk.h"
#include "services/analytics/core/BaseAnalyticsEventData.h"
#include "services/analytics/revenue/AdRevenueAnalyticsEventData.h"
#include "services/analytics/wrappers/CloudAnalyticsWrapper.h"
#include "services/support/FakeSdkInitializer.h"
#include "services/support/LogCapture.h"
#include "support/FrameStepper.h"

namespace Dravik::Analytics {
namespace {

using platform::LogLevel;

// GetData reads id at the moment it is called, so changing id after tracking reveals when the
// wrapper took the parameters.
class IdRecord final : public BaseAnalyticsEventData {
public:
    explicit IdRecord(std::string id) : id(std::move(id)) {}
    void GetData(AnalyticsParameters& data) const override { data.Set("id", id); }
    std::string id;
};

// The base behaviour seen through the cloud wrapper and the cloud SDK stand-in.
class BaseAnalyticsWrapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        _wrapper.Initialize();
        _sdk.Start();
        _stepper.Step();
    }
    void TearDown() override { _wrapper.Dispose(); }

    static platform::SdkStandInOptions Options() {
        platform::SdkStandInOptions options;
        // The full-cache test reads back a whole cache of replayed events, so this must not fall
        // below DefaultCapacity.
        options.keepLines = 400;
        return options;
    }
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> lines;
        for (const auto& line : _sdk.Lines()) {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& line : Lines()) {
            // A line without a name gives an empty string here instead of throwing.
            names.push_back(line.value("name", ""));
        }
        return names;
    }
    void Track(std::string_view name, const IAnalyticsEventData& record) {
        const IAnalyticsEventData* records[] = {&record};
        // The view points at a local array, so the wrapper must take what it needs before this
        // call returns.
        _wrapper.TrackEvent(name, AnalyticsEventsView(records));
    }

    // Members are built from the top down: _sdk needs the loop of _stepper, and _wrapper needs
    // both _initializer and _sdk. Keep that order when adding members.
    services_testing::LogCapture _log;
    testing_support::FrameStepper _stepper;
    platform::CloudAnalyticsSdk _sdk{_stepper.Loop(), Options()};
    services_testing::FakeCloudSdkInitializer _initializer;
    CloudAnalyticsWrapper _wrapper{_initializer, _sdk};
};

TEST_F(BaseAnalyticsWrapperTest, ReplaysNameOnlyEventsFirstThenEventsWithRecordsInArrivalOrder) {
    IdRecord a("a");
    IdRecord c("c");
    Track("A", a);
    _wrapper.TrackEvent("B");
    Track("C", c);
    EXPECT_TRUE(_sdk.Lines().empty());
    EXPECT_EQ(_log.Count(LogLevel::Warning, "CLOUD->TrackEvent: SDK was not initialized."), 3);

    _initializer.Finish(true);

    // Events without records are replayed as a group before those with records, and order holds
    // only within a group. Arrival A, B, C therefore goes out as B, A, C, and the two log lines
    // give the group sizes 1 and 2.
    EXPECT_EQ(Names(), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(Lines()[1]["params"]["id"], "a");
    EXPECT_TRUE(_log.Has(LogLevel::Info, "CLOUD->TrackCachedEvents: 1"));
    EXPECT_TRUE(_log.Has(LogLevel::Info, "CLOUD->TrackCachedEventsWithData: 2"));
}

TEST_F(BaseAnalyticsWrapperTest, CachedEventKeepsItsParametersAsTheyWereWhenTracked) {
    IdRecord record("before");
    Track("level_start", record);
    // Must not reach the cached event, whose parameters were read when it was tracked.
    record.id = "after";

    _initializer.Finish(true);

    EXPECT_EQ(Lines().at(0)["params"]["id"], "before");
}

TEST_F(BaseAnalyticsWrapperTest, AfterAFailedStartEventsGoStraightToTheSdkAndTheCacheIsDropped) {
    _wrapper.TrackEvent("cached");

    // A failed start also ends the waiting state. The cached event is dropped with one warning,
    // while the next event is passed on; the SDK was started in SetUp, so it accepts it.
    _initializer.Finish(false);
    _wrapper.TrackEvent("live");

    EXPECT_EQ(Names(), (std::vector<std::string>{"live"}));
    EXPECT_EQ(_wrapper.EventsCache().CachedEventsCount(), 0u);
    EXPECT_EQ(_log.Count(LogLevel::Warning, "SDK failed to start, 1 cached events dropped"), 1);
}

TEST_F(BaseAnalyticsWrapperTest, RevenueAndFlushBeforeTheStartAreDroppedNotReplayed) {
    AdRevenueAnalyticsEventData revenue;
    revenue.Revenue = 0.02;
    // Unlike events, revenue and flush calls are not cached, so nothing is left to send when the
    // initializer finishes.
    _wrapper.TrackAdvRevenue(revenue);
    _wrapper.FlushBuffer();

    _initializer.Finish(true);

    EXPECT_TRUE(_sdk.Lines().empty());
    EXPECT_TRUE(_log.Has(LogLevel::Warning, "CLOUD->TrackAdvRevenue: SDK was not initialized."));
    EXPECT_TRUE(_log.Has(LogLevel::Warning, "CLOUD->FlushBuffer: SDK was not initialized."));
}

TEST_F(BaseAnalyticsWrapperTest, FullPreStartCacheDropsTheOldestWithAWarning) {
    const std::size_t capacity = WrapperEventsCacheContainer::DefaultCapacity;
    // Five events more than the cache holds: e0 to e4 are pushed out, and e5 up to e(capacity + 4)
    // remain.
    for (std::size_t i = 0; i < capacity + 5; ++i) {
        _wrapper.TrackEvent("e" + std::to_string(i));
    }
    EXPECT_EQ(_wrapper.EventsCache().CachedEventsCount(), capacity);
    EXPECT_EQ(_wrapper.EventsCache().DroppedCount(), 5u);
    // One warning covers all five drops; DroppedCount has the real number.
    EXPECT_EQ(_log.Count(LogLevel::Warning, "pre-start cache is full"), 1);

    _initializer.Finish(true);

    auto names = Names();
    ASSERT_EQ(names.size(), capacity);
    EXPECT_EQ(names.front(), "e5");
    EXPECT_EQ(names.back(), "e" + std::to_string(capacity + 4));
}

TEST_F(BaseAnalyticsWrapperTest, RefusedSendIsReportedAsAnErrorAndNotAsSent) {
    _initializer.Finish(true);
    // Only the next send is refused, so the first event returns false and the second goes through.
    _sdk.FailNextSends(1);

    EXPECT_FALSE(_wrapper.TrackEvent("lost"));
    EXPECT_TRUE(_wrapper.TrackEvent("kept"));

    EXPECT_EQ(Names(), (std::vector<std::string>{"kept"}));
    EXPECT_TRUE(
        _log.Has(LogLevel::Error, "CloudAnalyticsWrapper->TrackEventInternal: [the SDK refused the call]"));
}

TEST_F(BaseAnalyticsWrapperTest, ReplayBeforeTheStartOnlyWarns) {
    _wrapper.TrackEvent("waiting");
    // Has to leave the cache untouched while the SDK is not ready, or the waiting event would be
    // lost.
    _wrapper.TrackAllCachedEvents();
    EXPECT_EQ(_wrapper.EventsCache().CachedEventsCount(), 1u);
    EXPECT_TRUE(_log.Has(LogLevel::Warning, "CLOUD->TrackAllCachedEvents: SDK was not initialized."));
}

}  // namespace
}  // namespace Dravik::Analytics
