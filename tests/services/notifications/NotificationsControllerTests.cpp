/*
 * Runs the controller through simulated starts of the app, wired by the installers into a
 * dependency container over a simulated device. Launch binds the loop, clock, scheduler and
 * settings store, starts the container and subscribes the fixture's listeners; Wait then steps
 * frames until the service has started and answered. The settings store, the device folder and the
 * wall clock _now belong to the fixture and outlive each container, so a stored activation flag or
 * a scheduled notification carries from one run to the next. A reference obtained in one run is
 * dead after the next Launch or EndRun.
 */
#include "services/notifications/NotificationsController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/time/DateTime.h"
#include "platform/di/Container.h"
#include "platform/notifications/Notifications.h"
#include "services/notifications/DeviceNotificationsModuleInstaller.h"
#include "services/notifications/NotificationsAssetInstaller.h"
#include "services/notifications/NotificationsDataProvider.h"
#include "support/FrameStepper.h"
#include "support/LogCapture.h"
#include "support/SaveCountingStore.h"
#include "support/TempFolder.h"

namespace Dravik::Notifications {
namespace {

using namespace std::chrono_literals;
using platform::LogLevel;

constexpr const char* Prefix = "[NotificationsController] ";

NotificationData Data(std::string title, std::string body = "body") {
    NotificationData data;
    data.title = std::move(title);
    data.body = std::move(body);
    data.rawData = R"({"Type":"simple"})";
    return data;
}

// A moment on the test's wall clock, which starts at 2026-12-30 12:00 UTC.
app::DateTime Utc(int year, int month, int day, int hour, int minute = 0, int second = 0) {
    return app::DateTime::FromParts(year, month, day, hour, minute, second, 0, app::DateTimeKind::Utc);
}

struct Responded {
    std::optional<int> id;
    NotificationData data;
};

// Runs of the app on one settings store and one device: each Launch builds a fresh container as a
// new start of the app would, EndRun disposes it.
class NotificationsControllerTest : public ::testing::Test {
protected:
    // Options made here point at one folder, which is how the next run finds what was scheduled.
    // The start takes 0.5 seconds and the query 0.2, so both finish within the 1.0 second that
    // Wait steps.
    platform::LocalNotificationsOptions Device() {
        platform::LocalNotificationsOptions options;
        options.folder = _device.Path();
        options.initializeDelaySeconds = 0.5;
        options.queryDelaySeconds = 0.2;
        // Only a test that changes _now moves the device's wall clock; the frames stepped by Wait
        // leave it alone.
        options.now = [this] { return _now; };
        return options;
    }

    // withDevice false binds no wrapper, as a build without a notifications service.
    NotificationsController& Launch(platform::LocalNotificationsOptions device, bool withDevice = true) {
        // Ends the old run first, so two containers are never active on the one store and device,
        // and the counters start from zero.
        EndRun();
        _container = std::make_unique<platform::di::Container>(&_stepper.Loop());
        _container->BindInstance(_stepper.Loop());
        _container->BindInstance(_stepper.Clock());
        _container->BindInstance(_stepper.Scheduler());
        _container->BindInstance<platform::ISettingsStore>(_store);
        std::vector<std::shared_ptr<BaseNotificationsModuleInstaller>> modules;
        if (withDevice) {
            modules.push_back(std::make_shared<DeviceNotificationsModuleInstaller>(std::move(device)));
        }
        NotificationsAssetInstaller(_config, modules).InstallBindings(*_container);
        // A stored flag lets the service begin during Start, before the listeners below exist.
        // That loses nothing, because no frame is stepped until the caller waits and the device
        // needs 0.5 seconds to be ready.
        _container->Start();
        NotificationsController& controller = _container->Resolve<NotificationsController>();
        controller.Initialized.Subscribe([this] { ++_initialized; });
        controller.NotificationResponded.Subscribe([this](std::optional<int> id, NotificationData data) {
            _responded.push_back({id, std::move(data)});
        });
        return controller;
    }

    NotificationsController& Launch() { return Launch(Device()); }

    // Dispose comes before the container is destroyed, and the counters are cleared last so that
    // anything raised while disposing does not leak into the next run. Calling it with no run open
    // just clears the counters.
    void EndRun() {
        if (_container) {
            _container->Dispose();
            _container.reset();
        }
        _initialized = 0;
        _responded.clear();
    }

    // Members go in reverse order, so _responded would be destroyed before _container; ending the
    // run here keeps the listeners' targets alive during Dispose.
    void TearDown() override { EndRun(); }

    platform::LocalNotificationsManager& Manager() {
        return _container->Resolve<platform::LocalNotificationsManager>();
    }

    // Long enough for the device to start and answer a query.
    void Wait() { _stepper.StepSeconds(1.0, 0.1); }

    // Also leaves the activation flag in the store, so a later Launch in the same test starts the
    // service by itself. The check is EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    NotificationsController& LaunchReady() {
        NotificationsController& controller = Launch();
        controller.Activate(true);
        Wait();
        EXPECT_TRUE(controller.IsInitialized());
        return controller;
    }

    testing_support::FrameStepper _stepper;
    testing_support::SaveCountingStore _store;
    testing_support::TempFolder _device;
    NotificationsConfig _config{true};
    platform::NotificationTime _now =
        platform::NotificationTime(std::chrono::sys_days{std::chrono::year{2026} / 12 / 30} + 12h);
    std::unique_ptr<platform::di::Container> _container;
    int _initialized = 0;
    std::vector<Responded> _responded;
};

TEST_F(NotificationsControllerTest, AFirstStartStaysSilentUntilActivatedAndTheNextStartBeginsAtOnce) {
    NotificationsController& first = Launch();
    Wait();
    EXPECT_FALSE(first.IsInitialized());
    EXPECT_FALSE(_store.HasKey(NotificationsDataProvider::ActivatedKey));
    EXPECT_EQ(_initialized, 0);

    first.Activate(true);
    // The flag is stored at once, before another frame is stepped and so before the service is
    // ready.
    EXPECT_EQ(_store.GetInt(NotificationsDataProvider::ActivatedKey), 1);
    EXPECT_EQ(_store.saves, 1);
    Wait();
    EXPECT_TRUE(first.IsInitialized());
    EXPECT_EQ(_initialized, 1);

    NotificationsController& next = Launch();
    Wait();
    EXPECT_TRUE(next.IsInitialized());
    // Still 1, not 2: Launch went through EndRun, which zeroed the count, so this is the second
    // run's own report, raised without a call to Activate.
    EXPECT_EQ(_initialized, 1);
}

TEST_F(NotificationsControllerTest, ActivateWithoutInitializeOnlyStoresTheFlag) {
    NotificationsController& controller = Launch();
    controller.Activate(false);
    Wait();
    EXPECT_EQ(_store.GetInt(NotificationsDataProvider::ActivatedKey), 1);
    EXPECT_FALSE(controller.IsInitialized());
}

TEST_F(NotificationsControllerTest, SendingBeforeTheServiceIsReadyReturnsNoIdAndLogsNothing) {
    NotificationsController& controller = Launch();
    controller.Activate(true);
    testing_support::LogCapture log;
    const app::DateTime at = app::DateTime::FromParts(2027, 1, 2, 19, 0, 0, 0, app::DateTimeKind::Local);

    EXPECT_EQ(controller.SendNotification(std::nullopt, at, Data("early")), std::nullopt);
    EXPECT_TRUE(log.Empty());
    EXPECT_TRUE(Manager().Pending().empty());

    Wait();
    // Drops what the start logged, so the exact list below holds the two sends alone.
    log.Clear();
    // No id asks the device to choose; the id returned is the one it kept.
    EXPECT_EQ(controller.SendNotification(std::nullopt, at, Data("chosen")), 1);
    EXPECT_EQ(controller.SendNotification(5, at, Data("given")), 5);
    ASSERT_EQ(Manager().Pending().size(), 2u);
    EXPECT_EQ(Manager().Pending()[0].notification.id, 1);
    EXPECT_EQ(Manager().Pending()[0].notification.title, "chosen");
    EXPECT_EQ(Manager().Pending()[1].notification.id, 5);
    EXPECT_EQ(
        log.At(LogLevel::Info),
        (std::vector<std::string>{
            std::string(Prefix) +
                "SendNotification->id='1' title='chosen' body='body' deliveryTime='2027-01-02_19-00-00'",
            std::string(Prefix) +
                "SendNotification->id='5' title='given' body='body' deliveryTime='2027-01-02_19-00-00'"}));
}

TEST_F(NotificationsControllerTest, TheSendLineFollowsIsLogsEnabledAndTheOutcome) {
    struct Case {
        const char* name;
        bool logsEnabled;
        bool refused;
        int infoLines;
        int warningLines;
    };
    // Turning logs off silences the controller's own line in both outcomes, but not the wrapper's:
    // a refused send leaves one error and one exception whatever the switch says.
    const Case cases[] = {
        {"kept and logged", true, false, 1, 0},
        {"refused: a warning without an id", true, true, 0, 1},
        {"logs off", false, false, 0, 0},
        {"logs off, refused", false, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NotificationsController& controller = LaunchReady();
        controller.SetIsLogsEnabled(c.logsEnabled);
        Manager().FailNextSchedules(c.refused ? 1 : 0);
        testing_support::LogCapture log;

        const std::optional<int> id =
            controller.SendNotification(std::nullopt, app::DateTime::Now(), Data("t"));

        EXPECT_EQ(id.has_value(), !c.refused);
        EXPECT_EQ(log.Count(LogLevel::Info, "SendNotification->id='"), c.infoLines);
        EXPECT_EQ(log.Count(LogLevel::Warning, std::string(Prefix) + "SendNotification->id='' title='t'"),
                  c.warningLines);
        // The refusal itself is the device wrapper's error, logged with the exception.
        EXPECT_EQ(log.Count(LogLevel::Error, "DeviceNotificationsWrapper->SendNotification"),
                  c.refused ? 1 : 0);
        EXPECT_EQ(log.Count(LogLevel::Exception), c.refused ? 1 : 0);
    }
}

TEST_F(NotificationsControllerTest, EveryOtherOperationLogsItsLineWhetherSupportedOrNot) {
    for (const bool withDevice : {true, false}) {
        SCOPED_TRACE(withDevice ? "with the device" : "without a wrapper");
        NotificationsController& controller = Launch(Device(), withDevice);
        controller.Activate(true);
        Wait();
        EXPECT_EQ(controller.IsSupport(), withDevice);
        EXPECT_EQ(controller.SendNotification(std::nullopt, app::DateTime::Now(), Data("t")).has_value(),
                  withDevice);
        // Created after the send, whose line would otherwise lead the list compared below.
        testing_support::LogCapture log;

        controller.CancelScheduledNotifications(1);
        controller.CancelAllScheduledNotifications();
        controller.CancelDeliveredNotification(3);
        controller.CancelAllDeliveredNotifications();
        controller.CheckIfNotificationResponded();
        controller.OpenApplicationSettings();

        std::vector<std::string> lines;
        // Keeps the lines that begin with the prefix and strips it, so what the wrapper logs along
        // the way does not disturb the exact comparison, which also fixes the order.
        for (const auto& line : log.Lines()) {
            if (line.text.rfind(Prefix, 0) == 0) {
                lines.push_back(line.text.substr(std::string(Prefix).size()));
            }
        }
        // The logged names differ from the method names in two places: cancelling a scheduled id
        // logs CancelNotification, and cancelling a delivered one logs DismissNotification.
        EXPECT_EQ(lines,
                  (std::vector<std::string>{"CancelNotification->id='1'", "CancelAllScheduledNotifications",
                                            "DismissNotification->id='3'", "CancelAllDeliveredNotifications",
                                            "CheckIfNotificationResponded", "OpenApplicationSettings"}));
        if (withDevice) {
            EXPECT_TRUE(Manager().Pending().empty());
        }
    }
}

TEST_F(NotificationsControllerTest, ASecondStartAfterTheServiceIsReadyOnlyWarns) {
    NotificationsController& controller = LaunchReady();
    testing_support::LogCapture log;
    controller.InitializeService();
    Wait();
    EXPECT_EQ(log.Warnings(),
              (std::vector<std::string>{std::string(Prefix) +
                                        "NotificationsController->Initialize->Already initialized"}));
    // A second start that ran would have finished during the wait and raised this to 2.
    EXPECT_EQ(_initialized, 1);
}

TEST_F(NotificationsControllerTest, ActivatingWhileTheStartRunsReportsTheServiceReadyOnce) {
    LaunchReady();
    // The flag is stored: this start begins at once, and activating again joins it.
    NotificationsController& controller = Launch();
    controller.Activate(true);
    Wait();
    EXPECT_TRUE(controller.IsInitialized());
    EXPECT_EQ(_initialized, 1);
}

TEST_F(NotificationsControllerTest, TheServiceBeingReadyRaisesInitializedThenDismissesWhatWasDelivered) {
    NotificationsController& earlier = LaunchReady();
    ASSERT_TRUE(earlier.SendNotification(std::nullopt, Utc(2026, 12, 30, 12, 30), Data("shown")).has_value());
    EndRun();

    // Moved only after the first run has ended, so that run cannot deliver it. At 13:00 the 12:30
    // notification is thirty minutes past due, and the next start delivers it.
    _now += 1h;
    NotificationsController& controller = Launch();
    std::vector<std::size_t> deliveredAtInitialized;
    // Records how many delivered notifications exist at the moment Initialized is raised: 1 shows
    // that the dismissal had not happened yet, and the empty list after the wait shows that it
    // followed.
    controller.Initialized.Subscribe([&] { deliveredAtInitialized.push_back(Manager().Delivered().size()); });
    Wait();

    EXPECT_EQ(deliveredAtInitialized, (std::vector<std::size_t>{1}));
    EXPECT_TRUE(Manager().Delivered().empty());
}

TEST_F(NotificationsControllerTest,
       OpeningFromANotificationRaisesRespondedOncePerQueryAndANormalOpenNothing) {
    struct Case {
        const char* name;
        bool openedFromIt;
        std::size_t afterStart;
        std::size_t afterCheck;
    };
    // The start makes a query of its own, so the tap is raised once before the explicit check, and
    // that check raises it again. The controller does not filter repeats; a listener has to expect
    // the same id twice.
    const Case cases[] = {
        {"opened from the notification", true, 1, 2},
        {"a normal open", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NotificationsController& earlier = LaunchReady();
        // Planned without a badge.
        const std::optional<int> id = earlier.SendNotification(std::nullopt, Utc(2026, 12, 30, 13),
                                                               Data("Your fighters are ready", "Come back"));
        ASSERT_TRUE(id.has_value());
        EndRun();

        platform::LocalNotificationsOptions device = Device();
        if (c.openedFromIt) {
            // Uses the id the device returned, as the cases share one folder and the second need
            // not get the same number.
            device.openedFromNotification = *id;
        }
        NotificationsController& controller = Launch(device);
        Wait();
        EXPECT_EQ(_responded.size(), c.afterStart);
        controller.CheckIfNotificationResponded();
        Wait();
        ASSERT_EQ(_responded.size(), c.afterCheck);
        for (const Responded& responded : _responded) {
            EXPECT_EQ(responded.id, id);
            EXPECT_EQ(responded.data.title, "Your fighters are ready");
            EXPECT_EQ(responded.data.body, "Come back");
            EXPECT_EQ(responded.data.rawData, R"({"Type":"simple"})");
            // A badge never set still comes back with a value.
            EXPECT_EQ(responded.data.badgeNumber, platform::LocalNotification::NoBadge);
            EXPECT_TRUE(responded.data.reschedule);
        }
        EndRun();
    }
}

TEST_F(NotificationsControllerTest, DeliveredAndExpiredReportsReachTheSubscribers) {
    NotificationsController& earlier = LaunchReady();
    ASSERT_EQ(earlier.SendNotification(std::nullopt, Utc(2026, 12, 30, 13), Data("old")), 1);
    EndRun();

    // Two days later: the first one expired while the app was closed.
    _now += 48h;
    // From 12:00 on 30 December the clock has moved to 12:00 on 1 January, 47 hours past the 13:00
    // delivery time. That counts as expired, whereas thirty minutes late, in the dismissal test
    // above, counted as delivered.
    NotificationsController& controller = Launch();
    std::vector<std::string> reports;
    controller.LocalNotificationExpired.Subscribe([&](std::optional<int> id, NotificationData data) {
        reports.push_back("expired " + std::to_string(id.value_or(-1)) + " " + data.title);
    });
    controller.LocalNotificationDelivered.Subscribe([&](std::optional<int> id, NotificationData data) {
        reports.push_back("delivered " + std::to_string(id.value_or(-1)) + " " + data.title);
    });
    Wait();
    // The device goes on counting after a restart, hence 2. The 30 second step then lands exactly
    // on the delivery time, which is enough for delivery.
    ASSERT_EQ(controller.SendNotification(std::nullopt, Utc(2027, 1, 1, 12, 0, 30), Data("soon")), 2);
    _now += 30s;
    Wait();

    EXPECT_EQ(reports, (std::vector<std::string>{"expired 1 old", "delivered 2 soon"}));
}

}  // namespace
}  // namespace Dravik::Notifications
