// The timetable asset: the shipped one reads cleanly, and values outside their ranges are logged
// with their place and skipped.
#include "services/notifications/game/NotificationsScheduleConfig.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include <BrevokSourceDir.h>
#include "support/LogCapture.h"

namespace Dravik::Notifications {
namespace {

TEST(NotificationsScheduleConfigTest, TheShippedTimetableReadsWithoutWarnings) {
    testing_support::LogCapture log;
    NotificationsScheduleConfig config;

    ASSERT_TRUE(NotificationsScheduleConfig::TryLoadShipped(
        std::filesystem::path(BREVOK_SOURCE_DIR) / "assets", config));

    EXPECT_TRUE(log.Warnings().empty());
    ASSERT_FALSE(config.TimeData.Weeks.empty());
    const NotificationTime::DayData* monday = nullptr;
    // The pointer is set to an entry inside config, so it is valid only while config lives and its
    // weeks are not changed.
    ASSERT_TRUE(config.TimeData.Weeks[0].TryGetDayData(1, monday));
    EXPECT_FALSE(monday->Times.empty());
    EXPECT_GT(config.TimeOffsetInMinutes, 0);
}

TEST(NotificationsScheduleConfigTest, ValuesOutOfRangeAreLoggedWithTheirPlaceAndSkipped) {
    testing_support::LogCapture log;
    const nlohmann::json record = nlohmann::json::parse(R"({
      "timeOffsetInMinutes": -5,
      "timeData": {"weeks": [{"days": [
        {"dayOfWeek": [1, 7], "times": [{"hours": 24, "minutes": 0}, {"hours": 8, "minutes": 60},
                                        {"hours": 9, "minutes": 15}]}]}]},
      "extra": 1})");
    NotificationsScheduleConfig config;
    // A value other than the default shows that the rejected -5 leaves the field untouched rather
    // than resetting it.
    config.TimeOffsetInMinutes = 10;

    // False means that something was logged, not that nothing was read: the valid parts are still
    // filled in, as the checks below show.
    EXPECT_FALSE(NotificationsScheduleConfig::Load(record, "schedule.json", config));

    EXPECT_EQ(config.TimeOffsetInMinutes, 10);
    ASSERT_EQ(config.TimeData.Weeks.size(), 1u);
    const NotificationTime::DayData& day = config.TimeData.Weeks[0].Days.at(0);
    // Weekdays run from 0 to 6, so 7 is dropped and 1 stays.
    EXPECT_EQ(day.DayOfWeek, (std::vector<int>{1}));
    // A time with one bad part is dropped whole. 24:00 and 8:60 go, and 9:15 moves from index 2 to
    // index 0, while the warnings keep the indexes of the source text.
    ASSERT_EQ(day.Times.size(), 1u);
    EXPECT_EQ(day.Times[0].Hours, 9);
    EXPECT_EQ(day.Times[0].Minutes, 15);
    for (const char* place : {"timeOffsetInMinutes", "dayOfWeek[1]", "times[0].hours", "times[1].minutes",
                              "unknown key 'extra'"}) {
        EXPECT_TRUE(log.AnyWarningContains(place)) << place;
    }
    EXPECT_TRUE(log.AnyWarningContains("NotificationsScheduleConfig->Load: schedule.json"));
}

TEST(NotificationsScheduleConfigTest, ADayIsFoundByItsFirstListedWeekday) {
    // Weekday 2 is in both entries and the first one wins, giving 8:00. Weekday 3 is only in the
    // second, and 0 is in neither, so its lookup fails.
    NotificationTime::WeekData week{{{{1, 2}, {{8, 0}}}, {{2, 3}, {{9, 0}}}}};
    const NotificationTime::DayData* day = nullptr;

    ASSERT_TRUE(week.TryGetDayData(2, day));
    EXPECT_EQ(day->Times[0].Hours, 8);
    ASSERT_TRUE(week.TryGetDayData(3, day));
    EXPECT_EQ(day->Times[0].Hours, 9);
    EXPECT_FALSE(week.TryGetDayData(0, day));
}

}  // namespace
}  // namespace Dravik::Notifications
