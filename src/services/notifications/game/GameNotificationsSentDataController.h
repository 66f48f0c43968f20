// Remembers the notifications of the last planning pass, so that on return the ones whose time has
// passed can be reported as probably received. The record lives in the settings store under
// "dravik.notifications.scheduled" as {"Items": [{"RawData": ..., "_time": ...}]}: the raw data is
// the JSON text of a GameNotificationRawData, the time the local wall-clock fields in the saved
// date-time form ("2024-03-05 07:08:09Z"). A saved text that does not parse is logged and read as an
// empty list. Owned by the container; main thread only.
#pragma once

#include <string>
#include <vector>

#include "app/info/IDateTimeProvider.h"
#include "app/time/DateTime.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/store/ISettingsStore.h"
#include "services/notifications/NotificationData.h"
#include "services/notifications/game/GameNotificationsAnalytics.h"

namespace Dravik::Notifications {

struct ScheduledNotificationData {
    std::string RawData;
    std::string _time;

    // _time read back; tick 0 when it does not parse.
    [[nodiscard]] app::DateTime Time() const;
};

struct ScheduledNotificationsData {
    std::vector<ScheduledNotificationData> Items;
};

class GameNotificationsSentDataController final : public platform::di::IDisposable {
public:
    static constexpr const char* StoreKey = "dravik.notifications.scheduled";
    // Saved notifications older than this are not reported.
    static constexpr int ReportDays = 14;

    using Inject = platform::di::Inject<platform::ISettingsStore&, AppInfo::IDateTimeProvider&,
                                        GameNotificationsAnalytics&>;
    // Loads the saved record.
    GameNotificationsSentDataController(platform::ISettingsStore& store, AppInfo::IDateTimeProvider& dateTime,
                                        GameNotificationsAnalytics& analytics);
    GameNotificationsSentDataController(const GameNotificationsSentDataController&) = delete;
    GameNotificationsSentDataController& operator=(const GameNotificationsSentDataController&) = delete;

    // Saves the record.
    void Dispose() override { Save(); }

    [[nodiscard]] const ScheduledNotificationsData& Data() const { return _data; }

    // Appends the notification planned for time; does not save.
    void AddNotification(const app::DateTime& time, const NotificationData& data);
    // Reports every saved notification whose time passed less than ReportDays ago; with clear the
    // list is emptied and saved.
    void CheckProbablyReceivedNotifications(bool clear);
    // Writes the record to the store and saves the store.
    void Save();

private:
    void LoadData();

    platform::ISettingsStore& _store;
    AppInfo::IDateTimeProvider& _dateTime;
    GameNotificationsAnalytics& _analytics;
    ScheduledNotificationsData _data;
};

}  // namespace Dravik::Notifications
