/*
 * Loads the notifications config from literal JSON and from the shipped assets, checking the value
 * read, the returned verdict and the warnings logged.
 */
#include "services/notifications/NotificationsConfig.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/assets/Assets.h"
#include "support/LogCapture.h"

namespace Dravik::Notifications {
namespace {

TEST(NotificationsConfigTest, LoadsTheLogSwitchAndKeepsTheDefaultForWhatItCannotRead) {
    struct Case {
        const char* name;
        const char* json;
        bool clean;
        bool logsEnabled;
    };
    // A false verdict does not mean nothing was taken: with an unknown key beside it, the valid
    // true is still stored. The number 1 is not turned into a bool, so the default false stays.
    const Case cases[] = {
        {"on", R"({"isLogsEnabled": true})", true, true},
        {"off", R"({"isLogsEnabled": false})", true, false},
        {"empty", "{}", true, false},
        {"not a bool", R"({"isLogsEnabled": 1})", false, false},
        {"an unknown key", R"({"isLogsEnabled": true, "logs": true})", false, true},
        {"not an object", "[true]", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::LogCapture log;
        NotificationsConfig config;
        EXPECT_EQ(
            NotificationsConfig::Load(nlohmann::json::parse(c.json), "configs/notifications.json", config),
            c.clean);
        EXPECT_EQ(config.IsLogsEnabled, c.logsEnabled);
        // A warning naming the file must appear exactly when Load returns false, so both signals
        // are checked from the same clean column.
        EXPECT_EQ(log.AnyWarningContains("configs/notifications.json"), !c.clean);
    }
}

TEST(NotificationsConfigTest, TheShippedConfigLoadsCleanWithLogsOn) {
    testing_support::LogCapture log;
    NotificationsConfig config;
    EXPECT_TRUE(NotificationsConfig::TryLoadShipped(platform::Assets::DefaultRoot(), config));
    EXPECT_TRUE(config.IsLogsEnabled);
    EXPECT_TRUE(log.Warnings().empty());
}

}  // namespace
}  // namespace Dravik::Notifications
