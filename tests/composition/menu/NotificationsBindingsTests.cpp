/*
 * Starts the composed headless app twice on one data folder to check that notifications wait for
 * activation and then carry over to the next start. Start tears down the running app, builds new
 * platform services and a new app, and returns that app's controller; Step then advances its loop.
 * Only the folder outlives a restart, so whatever the second start knows comes from files there or
 * from the option naming the tapped notification.
 */
#include "composition/menu/NotificationsBindings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "app/time/DateTime.h"
#include "composition/AppComposition.h"
#include "platform/notifications/Notifications.h"
#include "platform/runner/App.h"
#include "platform/runner/PlatformServices.h"
#include "services/notifications/NotificationsController.h"
#include "support/TempFolder.h"

namespace project {
namespace {

// Two starts of the game as `brevok --headless` composes it, on one data folder.
class NotificationsBindingsTest : public ::testing::Test {
protected:
    Dravik::Notifications::NotificationsController& Start(
        std::optional<int> openedFromNotification = std::nullopt) {
        // The app was built on a reference to the services, so it has to go before they are
        // replaced on the next line. References taken from the earlier app, its controller
        // included, are dead from here on.
        _app.reset();
        _services = std::make_unique<platform::PlatformServices>();
        _services->scheduler.Install();
        platform::Options options;
        options.headless = true;
        options.openedFromNotification = openedFromNotification;
        _app = std::make_unique<platform::App>(*_services, options, _folder.Path(),
                                               platform::Assets::DefaultRoot());
        ComposeApp(*_app, "0.1.0");
        _app->Start();
        return _app->Project().GetContainer().Resolve<Dravik::Notifications::NotificationsController>();
    }

    void Step(double seconds) {
        // Advances in whole frames, so Step(1.0) is about 60 steps of 1/60 s.
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
            _services->loop.Step(1.0 / 60.0);
        }
    }

    void TearDown() override { _app.reset(); }

    // Members are destroyed in reverse order: app, then services, then folder. Keep this order,
    // because the app uses both of the others.
    testing_support::TempFolder _folder;
    std::unique_ptr<platform::PlatformServices> _services;
    std::unique_ptr<platform::App> _app;
};

TEST_F(NotificationsBindingsTest, TheComposedAppWaitsForActivationThenKeepsItsNotificationsForTheNextStart) {
    Dravik::Notifications::NotificationsController& first = Start();
    // A full second passes without activation, so the check below shows that time alone doesn't
    // start the controller.
    Step(1.0);
    EXPECT_TRUE(first.IsSupport());
    EXPECT_FALSE(first.IsInitialized());

    first.Activate(true);
    Step(1.0);
    ASSERT_TRUE(first.IsInitialized());
    app::DateTime tomorrow;
    // A day ahead, so the notification can't come due during the test and is still pending at the
    // next start.
    ASSERT_TRUE(app::DateTime::Now().TryAddTicks(app::DateTime::TicksPerDay, tomorrow));
    Dravik::Notifications::NotificationData data;
    data.title = "Your fighters are ready";
    data.body = "Come back";
    data.rawData = R"({"Type":"simple"})";
    const std::optional<int> id = first.SendNotification(std::nullopt, tomorrow, data);
    ASSERT_TRUE(id.has_value());
    EXPECT_TRUE(
        std::filesystem::exists(_folder.Path() / platform::LocalNotificationsManager::PendingFileName));
    EXPECT_TRUE(
        std::filesystem::exists(_folder.Path() / platform::LocalNotificationsManager::JournalFileName));

    // The next start, opened by tapping that notification, begins at once and reports it.
    Dravik::Notifications::NotificationsController& next = Start(*id);
    // From here only next may be used, as the second Start destroyed the app that first belonged
    // to.
    std::vector<std::optional<int>> responded;
    // Subscribed before the new app's first step, so a response reported during the steps below is
    // caught.
    next.NotificationResponded.Subscribe(
        [&](std::optional<int> tapped, Dravik::Notifications::NotificationData) {
            responded.push_back(tapped);
        });
    Step(1.0);
    // Activate isn't called on this start, so the earlier activation must have been remembered in
    // the data folder.
    EXPECT_TRUE(next.IsInitialized());
    // Comparing the whole list demands exactly one response, carrying the id that the first start
    // handed out.
    EXPECT_EQ(responded, (std::vector<std::optional<int>>{id}));
}

}  // namespace
}  // namespace project
