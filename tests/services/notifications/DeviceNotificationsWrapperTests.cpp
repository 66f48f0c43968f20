/*
 * Checks the wrapper against a LocalNotificationsManager whose clock, delays and folder the
 * fixture controls. A test calls Manager() first and then Wrapper(), because the wrapper receives
 * the raw pointer that Manager() stored; without the first call it gets null. Frames advance only
 * when a test steps the loop, so a start can be caught halfway. Results are read back from the
 * fixture's counters, the manager's pending and delivered lists, or the last line of its journal.
 */
#include "services/notifications/DeviceNotificationsWrapper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/notifications/Notifications.h"
#include "support/FrameStepper.h"
#include "support/TempFolder.h"

namespace Dravik::Notifications {
namespace {

using namespace std::chrono_literals;

// Overwrites one string per line, so the last entry is what remains. A missing or empty file
// leaves the string empty and parse throws, which fails the calling test instead of returning a
// blank object.
nlohmann::json LastJournalLine(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::string last;
    for (std::string line; std::getline(file, line);) {
        last = line;
    }
    return nlohmann::json::parse(last);
}

NotificationData Texts(std::string title, std::string body) {
    NotificationData data;
    data.title = std::move(title);
    data.body = std::move(body);
    return data;
}

platform::PendingNotification Pending(std::string title, platform::NotificationTime at) {
    platform::PendingNotification pending;
    pending.notification.title = std::move(title);
    pending.deliveryTime = at;
    return pending;
}

class DeviceNotificationsWrapperTest : public ::testing::Test {
protected:
    // Drops the wrapper before replacing the manager, since the wrapper still points to the old
    // one. Each manager opens the same folder, so what an earlier one scheduled is there for the
    // next, as after a restart of the app.
    platform::LocalNotificationsManager& Manager(std::optional<int> openedFrom = std::nullopt) {
        platform::LocalNotificationsOptions options;
        options.folder = _folder.Path();
        options.initializeDelaySeconds = 0.3;
        options.queryDelaySeconds = 0.2;
        options.openedFromNotification = openedFrom;
        options.now = [this] { return _now; };
        _wrapper.reset();
        _manager = std::make_unique<platform::LocalNotificationsManager>(_stepper.Loop(), options);
        return *_manager;
    }

    DeviceNotificationsWrapper& Wrapper() {
        _wrapper = std::make_unique<DeviceNotificationsWrapper>(_manager.get());
        _wrapper->Initialized.Subscribe([this] { ++_initialized; });
        _wrapper->NotificationResponded.Subscribe(
            [this](std::optional<int> id, NotificationData) { _responded.push_back(id); });
        return *_wrapper;
    }

    // Members are destroyed in reverse order, so the loop, the folder and the clock value stay
    // alive until the manager that uses them is gone.
    testing_support::FrameStepper _stepper;
    testing_support::TempFolder _folder;
    platform::NotificationTime _now =
        platform::NotificationTime(std::chrono::sys_days{std::chrono::year{2026} / 12 / 30} + 12h);
    std::unique_ptr<platform::LocalNotificationsManager> _manager;
    // Before the manager goes.
    std::unique_ptr<DeviceNotificationsWrapper> _wrapper;
    int _initialized = 0;
    std::vector<std::optional<int>> _responded;
};

TEST_F(DeviceNotificationsWrapperTest, SendingHandsTheDeviceEveryFieldAndTheBadgeOnlyWhenSet) {
    struct Case {
        const char* name;
        std::optional<int> badge;
        bool reschedule;
        int deviceBadge;
    };
    const Case cases[] = {
        {"a badge", 4, true, 4},
        {"no badge", std::nullopt, false, platform::LocalNotification::NoBadge},
    };
    // Both cases run on one folder, so the cancel at the end of the pass matters: without it the
    // second manager would start with the first notification still pending, and the size check
    // would fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::LocalNotificationsManager& manager = Manager();
        DeviceNotificationsWrapper& wrapper = Wrapper();
        NotificationData data{"Title", "Body",  R"({"Type":"skins"})", c.badge,
                              "small", "large", c.reschedule};
        const app::DateTime utc = app::DateTime::FromParts(2027, 1, 2, 19, 0, 0, 0, app::DateTimeKind::Utc);

        const std::optional<int> id = wrapper.SendNotification(std::nullopt, utc, data);

        ASSERT_EQ(manager.Pending().size(), 1u);
        const platform::PendingNotification& pending = manager.Pending()[0];
        EXPECT_EQ(id, pending.notification.id);
        EXPECT_EQ(pending.notification.title, "Title");
        EXPECT_EQ(pending.notification.text, "Body");
        EXPECT_EQ(pending.notification.data, R"({"Type":"skins"})");
        EXPECT_EQ(pending.notification.badge, c.deviceBadge);
        EXPECT_EQ(pending.notification.smallIcon, "small");
        EXPECT_EQ(pending.notification.largeIcon, "large");
        EXPECT_EQ(pending.reschedule, c.reschedule);
        EXPECT_EQ(pending.deliveryTime,
                  platform::NotificationTime(std::chrono::sys_days{std::chrono::year{2027} / 1 / 2} + 19h));
        manager.CancelAllScheduled();
    }
}

TEST_F(DeviceNotificationsWrapperTest, ALocalDeliveryTimeIsTheSameHourOnTheDevice) {
    platform::LocalNotificationsManager& manager = Manager();
    DeviceNotificationsWrapper& wrapper = Wrapper();
    const app::DateTime local = app::DateTime::FromParts(2027, 1, 2, 19, 30, 0, 0, app::DateTimeKind::Local);

    ASSERT_TRUE(wrapper.SendNotification(std::nullopt, local, Texts("t", "b")).has_value());

    // A local time is journalled with its own hour. The comparison is a starts-with test, rfind at
    // position 0, because what follows the seconds may depend on the machine's time zone.
    const std::string time = LastJournalLine(manager.JournalFilePath())["time"];
    EXPECT_EQ(time.rfind("2027-01-02T19:30:00", 0), 0u) << time;
}

TEST_F(DeviceNotificationsWrapperTest, ADeviceNotificationComesBackWithABadgeValueAndReschedule) {
    // The badge comes back as an optional holding a value even for NoBadge, so a notification sent
    // with nullopt does not compare equal to its returned copy. The reschedule flag is true in
    // each case, as it sits on PendingNotification, outside the struct converted here.
    for (const int badge : {platform::LocalNotification::NoBadge, 0, 7}) {
        SCOPED_TRACE(badge);
        platform::LocalNotification notification{3, "Title", "Text", "data", badge, "small", "large"};
        const NotificationData data = DeviceNotificationsWrapper::ToNotificationData(notification);
        EXPECT_EQ(data, (NotificationData{"Title", "Text", "data", badge, "small", "large", true}));
    }
}

TEST_F(DeviceNotificationsWrapperTest, WithoutAManagerNothingIsSupportedAndNothingHappens) {
    DeviceNotificationsWrapper& wrapper = Wrapper();
    wrapper.Initialize();
    _stepper.StepSeconds(1.0, 0.1);
    EXPECT_FALSE(wrapper.IsSupport());
    EXPECT_FALSE(wrapper.IsInitialized());
    EXPECT_EQ(_initialized, 0);
    EXPECT_EQ(wrapper.SendNotification(std::nullopt, app::DateTime::Now(), Texts("t", "b")), std::nullopt);
    wrapper.CancelAllScheduledNotifications();
    wrapper.CheckIfNotificationResponded();
    wrapper.OpenApplicationSettings();
}

TEST_F(DeviceNotificationsWrapperTest, TheStartReportsReadyOnceThenChecksWhichNotificationOpenedTheApp) {
    {
        platform::LocalNotificationsManager& earlier = Manager();
        // No id is set, and the first one the manager hands out is 1, the id that Manager(1) names
        // below as the one that opened the app.
        earlier.Schedule(Pending("t", _now + 1h));
    }
    Manager(1);
    DeviceNotificationsWrapper& wrapper = Wrapper();
    wrapper.Initialize();
    _stepper.Step(1, 0.1);
    // One frame of 0.1 seconds is less than the 0.3 second start, so this second call lands while
    // the first is still running and must not lead to a second Initialized.
    wrapper.Initialize();
    _stepper.StepSeconds(1.0, 0.1);

    EXPECT_TRUE(wrapper.IsInitialized());
    EXPECT_EQ(_initialized, 1);
    EXPECT_EQ(_responded, (std::vector<std::optional<int>>{1}));
}

TEST_F(DeviceNotificationsWrapperTest, AfterDisposeNeitherTheStartNorTheDevicesReportsReachTheListeners) {
    platform::LocalNotificationsManager& manager = Manager();
    manager.Schedule(Pending("due", _now - 1min));
    DeviceNotificationsWrapper& wrapper = Wrapper();
    int delivered = 0;
    wrapper.LocalNotificationDelivered.Subscribe([&](std::optional<int>, NotificationData) { ++delivered; });
    wrapper.Initialize();
    // Disposed while the manager is still starting. The manager carries on and delivers the
    // notification that was due a minute ago, so the zero counts below show that the wrapper has
    // let go, not that nothing occurred.
    wrapper.Dispose();
    _stepper.StepSeconds(1.0, 0.1);

    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_EQ(manager.Delivered().size(), 1u);
    EXPECT_EQ(delivered, 0);
    EXPECT_EQ(_initialized, 0);
}

}  // namespace
}  // namespace Dravik::Notifications
