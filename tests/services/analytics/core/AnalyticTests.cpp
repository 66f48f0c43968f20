/*
 * Tests the facade that sends an event to the back ends chosen by a bit mask. Recording wrappers
 * write what they receive into one shared journal, so a test can check who was called, in which
 * order, through which overload and with which parameters. On the way the facade may add records
 * from the common data controller and removes null ones. The fixture points the journal at its own
 * list before each test, and Make builds the facade on demand. The last test lets the container
 * assemble the same parts.
 */
#include "services/analytics/core/Analytic.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/di/Container.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/di/ProjectContext.h"
#include "services/analytics/common/BaseCommonEventsDataProvider.h"
#include "services/analytics/core/AnalyticsEventsExtensions.h"
#include "services/analytics/core/BaseAnalyticsEventData.h"
#include "services/analytics/revenue/AdRevenueAnalyticsEventData.h"
#include "services/analytics/revenue/IapRevenueDispatcher.h"
#include "services/support/LogCapture.h"

namespace Dravik::Analytics {
namespace {

using platform::LogLevel;

// withRecords tells which TrackEvent overload was used, which the count alone cannot: an event
// sent with an empty list also has a recordCount of 0.
struct Call {
    std::string wrapper;
    std::string name;
    bool withRecords = false;
    std::size_t recordCount = 0;
    std::map<std::string, std::string> parameters;
};

// A global and not a constructor argument, because the container creates some wrappers through
// constructors without parameters. It is set only between SetUp and TearDown, and a wrapper called
// outside that span would write through null.
std::vector<Call>* journal = nullptr;
using Values = std::map<std::string, std::string>;

class RecordingWrapper : public IAnalyticsWrapper {
public:
    RecordingWrapper(std::string name, EAnalytic bit) : _name(std::move(name)), _bit(bit) {}
    [[nodiscard]] EAnalytic Analytic() const override { return _bit; }
    [[nodiscard]] bool IsInitialized() const override { return true; }
    [[nodiscard]] bool IsInitializedSuccess() const override { return true; }
    bool TrackEvent(std::string_view eventName) override {
        journal->push_back({_name, std::string(eventName), false, 0, {}});
        return true;
    }
    bool TrackEvent(std::string_view eventName, AnalyticsEventsView eventsData) override {
        // Throws before the journal is touched, so a broken wrapper leaves no entry.
        if (_throws) {
            throw std::runtime_error("wrapper broke");
        }
        AnalyticsParameters data;
        AnalyticsEventsExtensions::GetData(eventsData, data);
        // The count is the number of records received, while the parameters are merged from all of
        // them by name. The two can differ, as with 2 records that give 3 parameters.
        Call call{_name, std::string(eventName), true, eventsData.size(), {}};
        for (const auto& entry : data) {
            call.parameters[entry.name] = ToText(entry.value);
        }
        journal->push_back(call);
        return true;
    }
    // Records only that the call arrived. The revenue data itself is not kept, so tests can check
    // the receivers but not the amounts.
    void TrackAdvRevenue(const AdRevenueAnalyticsEventData&) override {
        journal->push_back({_name, "ad_revenue", false, 0, {}});
    }
    bool TrackIapRevenue(const IapRevenueAnalyticsEventData&) override { return true; }
    void FlushBuffer() override { journal->push_back({_name, "flush", false, 0, {}}); }

    bool _throws = false;

private:
    std::string _name;
    EAnalytic _bit;
};

class ParametersRecord final : public BaseAnalyticsEventData {
public:
    explicit ParametersRecord(std::map<std::string, std::string> values) : _values(std::move(values)) {}
    void GetData(AnalyticsParameters& data) const override {
        for (const auto& [name, value] : _values) {
            data.Set(name, value);
        }
    }

private:
    std::map<std::string, std::string> _values;
};

// Hands out a pointer to its own record each time, so the provider must outlive the event that
// carries it.
class FixedProvider final : public ICommonEventsDataProvider {
public:
    explicit FixedProvider(std::map<std::string, std::string> values) : _record(std::move(values)) {}
    bool TryAddEventsData(AnalyticsEventsList& eventsData) override {
        eventsData.push_back(&_record);
        return true;
    }

private:
    ParametersRecord _record;
};

class AnalyticTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &_journal; }
    void TearDown() override { journal = nullptr; }

    // Builds a new dispatcher and facade over the same four wrappers and returns a reference that
    // is valid until the next call. The order of the list is the order in which receivers appear
    // in the journal.
    Analytic& Make() {
        std::vector<IAnalyticsWrapper*> wrappers{&_attribution, &_social, &_cloud, &_shortVideo};
        _dispatcher = std::make_unique<IapRevenueDispatcher>(
            wrappers, std::vector<IapRevenueDispatcher::Registration*>{}, _clock);
        _analytic = std::make_unique<Analytic>(wrappers, _common, *_dispatcher);
        return *_analytic;
    }
    std::vector<std::string> Receivers() const {
        std::vector<std::string> names;
        for (const Call& call : _journal) {
            names.push_back(call.wrapper);
        }
        return names;
    }

    std::vector<Call> _journal;
    services_testing::LogCapture _log;
    platform::Clock _clock;
    RecordingWrapper _attribution{"attribution", EAnalytic::ATTRIBUTION};
    RecordingWrapper _social{"social", EAnalytic::SOCIAL};
    RecordingWrapper _cloud{"cloud", EAnalytic::CLOUD};
    RecordingWrapper _shortVideo{"short_video", EAnalytic::SHORT_VIDEO};
    CommonEventsDataController _common;
    // Declared ahead of _analytic, which is built on it, so the facade is destroyed first.
    std::unique_ptr<IapRevenueDispatcher> _dispatcher;
    std::unique_ptr<Analytic> _analytic;
};

TEST_F(AnalyticTest, RoutesToWrappersWhoseBitsAllLieInTheMask) {
    struct Case {
        std::uint32_t mask;
        std::vector<std::string> receivers;
    };
    // A wrapper is called only if its bits are all in the mask. Bit 8 decides for cloud: 12 (8 +
    // 4) and 44 (32 + 8 + 4) contain it, 36 (32 + 4) does not and reaches nobody. 141 (128 + 8 + 4
    // + 1) reaches three wrappers, and 511 has the lowest nine bits set and reaches all four.
    const Case cases[] = {
        {12, {"cloud"}},
        {44, {"cloud"}},
        {36, {}},
        {1, {"attribution"}},
        {141, {"attribution", "cloud", "short_video"}},
        {2, {"social"}},
        {0, {}},
        {511, {"attribution", "social", "cloud", "short_video"}},
    };
    Analytic& analytic = Make();
    for (const Case& c : cases) {
        // The facade is shared by all cases, so the journal is emptied to keep the receivers of
        // one case out of the next.
        _journal.clear();
        analytic.TrackEvent("level_start", AnalyticMask(c.mask), true);
        EXPECT_EQ(Receivers(), c.receivers) << "mask " << c.mask;
    }
    // A mask that matches no wrapper, such as 0 or 36, is not worth a warning.
    EXPECT_EQ(_log.Count(LogLevel::Warning), 0);
}

TEST_F(AnalyticTest, CommonParameterReplacesEventParameterOfTheSameName) {
    FixedProvider provider(Values{{"placement", "common"}, {"session_number", "3"}});
    _common.RegisterProvider(provider);
    ParametersRecord record(Values{{"placement", "shop"}, {"id", "sword"}});

    Make().TrackEvent("item_receive", EAnalytic::CLOUD, &record, true);

    ASSERT_EQ(_journal.size(), 1u);
    // Two records, the event's and the provider's, with two parameters each. Both set "placement",
    // so three names remain, and the provider's value wins.
    EXPECT_EQ(_journal[0].recordCount, 2u);
    EXPECT_EQ(_journal[0].parameters,
              (std::map<std::string, std::string>{
                  {"id", "sword"}, {"placement", "common"}, {"session_number", "3"}}));
}

TEST_F(AnalyticTest, EventWithoutRecordsAndWithoutCommonDataStillGetsTheCommonRecords) {
    FixedProvider provider(Values{{"playtime", "2"}});
    _common.RegisterProvider(provider);
    Analytic& analytic = Make();
    AnalyticsEventsList empty;

    // The last argument declines common data, yet with an empty list the provider's record is
    // added all the same.
    analytic.TrackEvent("technical", EAnalytic::CLOUD, empty, false);

    ASSERT_EQ(_journal.size(), 1u);
    EXPECT_TRUE(_journal[0].withRecords);
    EXPECT_EQ(_journal[0].parameters, (std::map<std::string, std::string>{{"playtime", "2"}}));
}

TEST_F(AnalyticTest, NameOnlyCallWithoutCommonDataReachesWrappersWithoutRecords) {
    // Unlike the empty list in the test above, a call with only a name uses the overload without
    // records when common data is declined.
    Make().TrackEvent("ping", EAnalytic::CLOUD, false);
    ASSERT_EQ(_journal.size(), 1u);
    EXPECT_FALSE(_journal[0].withRecords);
}

TEST_F(AnalyticTest, NullRecordIsRemovedAfterTheEmptinessTestAndWarned) {
    // The removed null leaves no records behind, but the call still goes through the overload that
    // takes them, with a count of 0. The warning states how many were removed.
    Make().TrackEvent("app_action", EAnalytic::CLOUD, nullptr, false);

    ASSERT_EQ(_journal.size(), 1u);
    EXPECT_TRUE(_journal[0].withRecords);
    EXPECT_EQ(_journal[0].recordCount, 0u);
    EXPECT_TRUE(
        _log.Has(LogLevel::Warning,
                 "EventsParametersValidator->ValidateAndFilterEventData: There are 1 null parameters in "
                 "event data, which were removed."));
}

TEST_F(AnalyticTest, ListCallAppendsCommonRecordsToTheCallersListInPlace) {
    FixedProvider provider(Values{{"is_tester", "false"}});
    _common.RegisterProvider(provider);
    ParametersRecord record(Values{{"id", "a"}});
    // Starts with two entries and ends with two: the null is taken out and the provider's record
    // is added. The list is the caller's own, so it still holds that added pointer after the call.
    AnalyticsEventsList list{&record, nullptr};

    Make().TrackEvent("app_action", EAnalytic::CLOUD, list, true);

    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], &record);
    EXPECT_EQ(_journal.at(0).parameters.at("is_tester"), "false");
}

TEST_F(AnalyticTest, AdRevenueGoesToTheMaskWithoutCommonData) {
    FixedProvider provider(Values{{"playtime", "1"}});
    _common.RegisterProvider(provider);
    AdRevenueAnalyticsEventData revenue;

    Make().TrackAdvRevenue(AnalyticMask(141), revenue);

    EXPECT_EQ(Receivers(), (std::vector<std::string>{"attribution", "cloud", "short_video"}));
}

TEST_F(AnalyticTest, FlushLogsOnceAndFlushesTheMask) {
    // No wrapper matches 36, so nothing is flushed, but the log line is written even then.
    Make().FlushBuffer(AnalyticMask(36));
    EXPECT_TRUE(_journal.empty());
    EXPECT_TRUE(_log.Has(LogLevel::Info, "Analytic->_FlushBuffer"));
    // Make is called again, and the new facade works on the same wrappers and journal.
    Make().FlushBuffer(EAnalytic::SOCIAL);
    EXPECT_EQ(Receivers(), (std::vector<std::string>{"social"}));
}

TEST_F(AnalyticTest, BrokenWrapperDoesNotStopTheOthers) {
    _attribution._throws = true;
    ParametersRecord record(Values{{"id", "a"}});

    // 9 is 8 + 1, so attribution and cloud are both addressed. Attribution comes first in the
    // list, so its exception is raised before cloud has had its turn. It must be caught for each
    // wrapper and logged as an error, or cloud would get nothing.
    Make().TrackEvent("level_complete_1", AnalyticMask(9), {&record});

    EXPECT_EQ(Receivers(), (std::vector<std::string>{"cloud"}));
    EXPECT_EQ(_log.Count(LogLevel::Error, "wrapper broke"), 1);
}

// Wrappers bound in the container reach the facade in binding order.
class FirstWrapper final : public RecordingWrapper {
public:
    using Interfaces = platform::di::Interfaces<IAnalyticsWrapper>;
    FirstWrapper() : RecordingWrapper("first", EAnalytic::CLOUD) {}
};
class SecondWrapper final : public RecordingWrapper {
public:
    using Interfaces = platform::di::Interfaces<IAnalyticsWrapper>;
    SecondWrapper() : RecordingWrapper("second", EAnalytic::CLOUD) {}
};

TEST_F(AnalyticTest, ContainerHandsWrappersInBindingOrder) {
    platform::di::Container container;
    // The dispatcher needs a clock. The fixture's one is bound as an instance, so it has to
    // outlive the container.
    container.BindInstance(_clock);
    container.Bind<CommonEventsDataController>().AsSingle();
    container.BindInterfacesAndSelfTo<IapRevenueDispatcher>().AsSingle();
    // Bound ahead of the wrappers and still handed both of them, so the facade must not be built
    // before Start.
    container.Bind<Analytic>().AsSingle().NonLazy();
    // SecondWrapper is bound first although it is declared second. The expected order can
    // therefore come only from the bindings.
    container.BindInterfacesTo<SecondWrapper>().AsSingle();
    container.BindInterfacesTo<FirstWrapper>().AsSingle();
    container.Start();

    container.Resolve<Analytic>().TrackEvent("x", EAnalytic::CLOUD, false);

    EXPECT_EQ(Receivers(), (std::vector<std::string>{"second", "first"}));
    // Disposed here, while the clock and the journal of the fixture are still in place.
    container.Dispose();
}

}  // namespace
}  // namespace Dravik::Analytics
