/*
 * Keeps the planned notifications in memory and copies them to the settings store as text. The
 * constructor loads the list saved earlier, AddNotification only appends in memory, and changes
 * reach the store through Save. CheckProbablyReceivedNotifications compares the kept times with
 * the clock and passes the matches to the analytics.
 */
#include "services/notifications/game/GameNotificationsSentDataController.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "app/json/JsonExtensions.h"
#include "app/time/DateTimeExtensions.h"
#include "platform/core/Log.h"
#include "services/notifications/game/GameNotificationRawData.h"

namespace Dravik::Notifications {

// The JSON library finds this function and from_json by argument-dependent lookup, so both must
// stay in the item's namespace and use the same keys.
void to_json(nlohmann::json& json, const ScheduledNotificationData& item) {
    json = nlohmann::json{{"RawData", item.RawData}, {"_time", item._time}};
}

void from_json(const nlohmann::json& json, ScheduledNotificationData& item) {
    // A missing key reads as an empty text, but a value of another type throws.
    item.RawData = json.value("RawData", std::string());
    item._time = json.value("_time", std::string());
}

app::DateTime ScheduledNotificationData::Time() const {
    return app::DateTimeExtensions::ParseFromSerializableString(_time, app::DateTime());
}

GameNotificationsSentDataController::GameNotificationsSentDataController(
    platform::ISettingsStore& store, AppInfo::IDateTimeProvider& dateTime,
    GameNotificationsAnalytics& analytics)
    : _store(store), _dateTime(dateTime), _analytics(analytics) {
    LoadData();
}

void GameNotificationsSentDataController::LoadData() {
    const std::string text = _store.GetString(StoreKey);
    if (text.empty()) {
        return;
    }
    try {
        _data.Items = app::JsonExtensions::FromJson<ScheduledNotificationData>(text);
    } catch (const std::exception& error) {
        platform::Log::Error("GameNotificationsSentDataController", "LoadData", error.what());
        platform::Log::Exception(error);
        _data.Items.clear();
    }
}

void GameNotificationsSentDataController::AddNotification(const app::DateTime& time,
                                                          const NotificationData& data) {
    _data.Items.push_back({data.rawData, app::DateTimeExtensions::ToSerializableString(time)});
}

void GameNotificationsSentDataController::CheckProbablyReceivedNotifications(bool clear) {
    const app::DateTime now = _dateTime.Now();
    constexpr std::int64_t window = static_cast<std::int64_t>(ReportDays) * app::DateTime::TicksPerDay;
    for (const ScheduledNotificationData& item : _data.Items) {
        const app::DateTime time = item.Time();
        GameNotificationRawData raw;
        // A time 13 days back is reported, one exactly 14 days back is not. An unreadable time is
        // tick 0 and so falls outside the window. The raw data is parsed last, so entries outside
        // the window cannot log parse errors.
        if (now > time && now.Ticks() - time.Ticks() < window &&
            GameNotificationRawData::TryGetRawData(item.RawData, raw)) {
            _analytics.TrackLocalNotificationSent(raw.Type);
        }
    }
    // Entries that stay in the list can be reported again by the next check.
    if (clear) {
        _data.Items.clear();
        Save();
    }
}

void GameNotificationsSentDataController::Save() {
    _store.SetString(StoreKey, app::JsonExtensions::ToJson<ScheduledNotificationData>(_data.Items));
    _store.Save();
}

}  // namespace Dravik::Notifications
