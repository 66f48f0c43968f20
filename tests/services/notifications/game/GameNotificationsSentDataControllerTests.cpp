// The saved plan: which saved notifications count as probably received, the record after clearing,
// and saved texts that do not read.
#include "services/notifications/game/GameNotificationsSentDataController.h"

#include <gtest/gtest.h>

#include "app/time/DateTimeExtensions.h"
#include "platform/store/InMemorySettingsStore.h"
#include "services/notifications/game/GameNotificationsTestRig.h"
#include "support/LogCapture.h"

namespace Dravik::Notifications {
namespace {

using notifications_testing::Local;

// Every controller in a test comes from Make and shares one store, clock and recorder. A plan
// written by one controller therefore reaches the next only through the saved text.
class GameNotificationsSentDataControllerTest : public ::testing::Test {
protected:
    GameNotificationsSentDataController Make() {
        return GameNotificationsSentDataController(_store, _clock, _analytics);
    }
    std::vector<std::string> Reported() const {
        std::vector<std::string> types;
        // EXPECT rather than ASSERT, because a fatal assertion expands to a plain return and would
        // not compile in a function that returns a value.
        for (const auto& [id, action] : _actions.actions) {
            EXPECT_EQ(id, "local_notification_sent");
            types.push_back(action);
        }
        return types;
    }

    testing_support::LogCapture _log;
    platform::InMemorySettingsStore _store;
    notifications_testing::ManualDateTimeProvider _clock;
    notifications_testing::RecordingAppActions _actions;
    // Declared after _actions because it is built over it: members are constructed in declaration
    // order and destroyed in reverse, so the recorder exists for the whole life of the analytics.
    GameNotificationsAnalytics _analytics{_actions};
};

TEST_F(GameNotificationsSentDataControllerTest, OnlyNotificationsOfTheLastFourteenDaysAreReported) {
    _clock.now = Local(2024, 3, 20, 12, 0);
    struct Item {
        const char* type;
        app::DateTime time;
    };
    // With the clock at 20 March 12:00, the window reaches back to 6 March 12:00, and both ends
    // are open: "14d" lies exactly on the old edge and "now" on the new one, and neither is
    // reported.
    const Item items[] = {
        {"13d23h", Local(2024, 3, 6, 13, 0)},       {"14d", Local(2024, 3, 6, 12, 0)},
        {"an hour ago", Local(2024, 3, 20, 11, 0)}, {"now", Local(2024, 3, 20, 12, 0)},
        {"future", Local(2024, 3, 20, 13, 0)},
    };
    {
        // The inner scope ends this controller before the next one is made, so the five items
        // counted below can only have come from the store.
        GameNotificationsSentDataController planned = Make();
        for (const Item& item : items) {
            NotificationData data;
            data.rawData = GameNotificationRawData{item.type}.ToJson();
            planned.AddNotification(item.time, data);
        }
        planned.Dispose();
    }
    GameNotificationsSentDataController controller = Make();
    ASSERT_EQ(controller.Data().Items.size(), 5u);

    // Passing false reports but keeps all five items; passing true also empties the list and saves
    // the empty record.
    controller.CheckProbablyReceivedNotifications(false);
    EXPECT_EQ(Reported(), (std::vector<std::string>{"13d23h", "an hour ago"}));
    EXPECT_EQ(controller.Data().Items.size(), 5u);
    controller.CheckProbablyReceivedNotifications(true);

    EXPECT_TRUE(controller.Data().Items.empty());
    EXPECT_EQ(_store.GetString(GameNotificationsSentDataController::StoreKey), R"({"Items":[]})");
}

TEST_F(GameNotificationsSentDataControllerTest, SavedTextsThatDoNotReadAreLoggedAndNeverReported) {
    _clock.now = Local(2024, 3, 20, 12, 0);
    struct Case {
        const char* name;
        std::string saved;
        std::vector<std::string> reported;
        const char* error;  // a part of the error logged, or null for none
    };
    // One bad item does not spoil the list: "x" has a T and no Z in its time and goes unreported
    // without an error, while "y" beside it is still reported. Empty raw data is also passed over
    // silently, unlike "oops", which is logged.
    const Case cases[] = {
        {"not JSON", "{Items", {}, "GameNotificationsSentDataController->LoadData: "},
        {"items not an array", R"({"Items":5})", {}, "GameNotificationsSentDataController->LoadData: "},
        {"raw data not JSON",
         R"({"Items":[{"RawData":"oops","_time":"2024-03-20 10:00:00Z"}]})",
         {},
         "GameNotificationRawData->TryGetRawData: "},
        {"empty raw data", R"({"Items":[{"RawData":"","_time":"2024-03-20 10:00:00Z"}]})", {}, nullptr},
        {"time not in the saved form",
         R"({"Items":[{"RawData":"{\"Type\":\"x\"}","_time":"2024-03-20T10:00:00"},)"
         R"({"RawData":"{\"Type\":\"y\"}","_time":"2024-03-20 10:00:00Z"}]})",
         {"y"},
         nullptr},
        {"nothing saved", "", {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture lives through all the cases, so entries and actions left by the previous one
        // would break the exact counts below.
        _log.Clear();
        _actions.actions.clear();
        _store.SetString(GameNotificationsSentDataController::StoreKey, c.saved);
        GameNotificationsSentDataController controller = Make();

        controller.CheckProbablyReceivedNotifications(true);

        EXPECT_EQ(Reported(), c.reported);
        if (c.error != nullptr) {
            EXPECT_EQ(_log.Count(platform::LogLevel::Error, c.error), 1);
            EXPECT_EQ(_log.Count(platform::LogLevel::Exception), 1);
        } else {
            EXPECT_EQ(_log.Count(platform::LogLevel::Error), 0);
        }
        // Holds for unreadable text too: the check with true replaces it with an empty record, so
        // the same error is not met again on the next load.
        EXPECT_EQ(_store.GetString(GameNotificationsSentDataController::StoreKey), R"({"Items":[]})");
    }
}

}  // namespace
}  // namespace Dravik::Notifications
