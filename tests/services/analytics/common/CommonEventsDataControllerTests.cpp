/*
 * Exercises two fan-out points of analytics. The controller asks its registered providers to
 * append their records to a list, in registration order and with each provider held once. The
 * bridge passes user properties on to its wrappers, keeps nothing for wrappers that register
 * later, and calls a wrapper registered twice two times. The helpers make order visible: records
 * are compared by address, and property calls by the text they leave.
 */
#include "services/analytics/common/CommonEventsDataController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "services/analytics/common/BaseCommonEventsDataProvider.h"
#include "services/analytics/common/UserPropertiesBridge.h"
#include "services/analytics/core/BaseAnalyticsEventData.h"
#include "services/support/LogCapture.h"

namespace Dravik::Analytics {
namespace {

// Sets a single parameter named after the record. The controller tests never read it; they compare
// the record's address.
class NamedRecord final : public BaseAnalyticsEventData {
public:
    explicit NamedRecord(std::string name) : name(std::move(name)) {}
    void GetData(AnalyticsParameters& data) const override { data.Set(name, true); }
    std::string name;
};

// Appends pointers to its own two members, so a list filled by it must not be used after the
// provider is gone.
class TwoRecordsProvider final : public BaseCommonEventsDataProvider {
public:
    using BaseCommonEventsDataProvider::BaseCommonEventsDataProvider;
    NamedRecord first{"first"};
    NamedRecord second{"second"};
    bool throws = false;

protected:
    bool TryAddEventsDataInternal(AnalyticsEventsList& eventsData) override {
        // Throws before appending anything, so a failing provider adds no records of its own.
        if (throws) {
            throw std::runtime_error("provider broke");
        }
        eventsData.push_back(&first);
        eventsData.push_back(&second);
        return true;
    }
};

TEST(CommonEventsDataControllerTest, ProvidersRegisterOnInitializeOnceAndLeaveOnDispose) {
    CommonEventsDataController controller;
    TwoRecordsProvider provider(controller);
    AnalyticsEventsList list;
    controller.GetCommonEventsData(list);
    EXPECT_TRUE(list.empty());

    provider.Initialize();
    // Initialize has already registered the provider. This second registration must change
    // nothing, or the list below would hold four records instead of two.
    controller.RegisterProvider(provider);
    controller.GetCommonEventsData(list);
    EXPECT_EQ(list, (AnalyticsEventsList{&provider.first, &provider.second}));

    provider.Dispose();
    // Dispose has already removed the provider, so this checks that removing an unknown one does
    // no harm.
    controller.UnregisterProvider(provider);
    EXPECT_EQ(controller.ProviderCount(), 0u);
}

TEST(CommonEventsDataControllerTest, RecordsComeInRegistrationOrderAfterTheCallersOnes) {
    CommonEventsDataController controller;
    TwoRecordsProvider a(controller);
    TwoRecordsProvider b(controller);
    // b is registered before a, so the expected order cannot come from the order of construction.
    b.Initialize();
    a.Initialize();
    NamedRecord own("own");
    AnalyticsEventsList list{&own};

    controller.GetCommonEventsData(list);

    EXPECT_EQ(list, (AnalyticsEventsList{&own, &b.first, &b.second, &a.first, &a.second}));
}

TEST(CommonEventsDataControllerTest, FailingProviderStopsTheGatheringAndReachesTheCaller) {
    CommonEventsDataController controller;
    TwoRecordsProvider provider(controller);
    provider.throws = true;
    // Registration itself must succeed; the exception comes only when records are gathered, and
    // the controller passes it on to the caller.
    provider.Initialize();
    AnalyticsEventsList list;
    EXPECT_THROW(controller.GetCommonEventsData(list), std::runtime_error);
}

// Tags each value with its overload: plain text for strings, "i" for integers, "b" for flags. A
// call that landed in the wrong overload would show, since 3 gives "level=i3" and true gives
// "payer=b1".
class RecordingProperties final : public IUserPropertiesWrapper {
public:
    void Set(std::string_view key, std::string_view value) override {
        calls.push_back(std::string(key) + "=" + std::string(value));
    }
    void Set(std::string_view key, std::int32_t value) override {
        calls.push_back(std::string(key) + "=i" + std::to_string(value));
    }
    void Set(std::string_view key, bool value) override {
        calls.push_back(std::string(key) + "=b" + (value ? "1" : "0"));
    }
    void Unset(std::string_view key) override { calls.push_back("unset " + std::string(key)); }
    std::vector<std::string> calls;
};

TEST(UserPropertiesBridgeTest, ForwardsEveryKindToEveryWrapperInRegistrationOrder) {
    UserPropertiesBridge bridge;
    RecordingProperties properties;
    // No wrapper is registered yet, so this value is dropped and not replayed; it is absent from
    // the calls expected below.
    bridge.Set("lost", "before anyone listened");
    bridge.RegisterHandler(properties);
    // Registered twice on purpose. The bridge does not filter duplicates, so each call below
    // appears two times in a row.
    bridge.RegisterHandler(properties);

    bridge.Set("app_language", "de");
    bridge.Set("level", 3);
    bridge.Set("payer", true);
    // A null string arrives as an empty value and not as an Unset.
    bridge.Set("empty", static_cast<const char*>(nullptr));
    // Unset lets an empty key through, whereas Set refuses one.
    bridge.Unset("");

    EXPECT_EQ(properties.calls,
              (std::vector<std::string>{"app_language=de", "app_language=de", "level=i3", "level=i3",
                                        "payer=b1", "payer=b1", "empty=", "empty=", "unset ", "unset "}));
}

TEST(UserPropertiesBridgeTest, EmptyKeyIsRefusedWithAWarning) {
    services_testing::LogCapture log;
    UserPropertiesBridge bridge;
    RecordingProperties properties;
    bridge.RegisterHandler(properties);

    bridge.Set("", "x");
    bridge.Set("", 1);
    bridge.Set("", false);

    EXPECT_TRUE(properties.calls.empty());
    // One warning from each of the three overloads, for text, integer and flag.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "UserPropertiesBridge->Set: key is null or empty"), 3);
}

TEST(UserPropertiesBridgeTest, DisposeForgetsTheWrappers) {
    UserPropertiesBridge bridge;
    RecordingProperties properties;
    bridge.RegisterHandler(properties);
    bridge.Dispose();
    bridge.Set("k", "v");
    EXPECT_TRUE(properties.calls.empty());
}

}  // namespace
}  // namespace Dravik::Analytics
