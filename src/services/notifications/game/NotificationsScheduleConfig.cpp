/*
 * Reads the timetable by descending from weeks to days to times, with one ScheduleReader carrying
 * the source name and the clean flag all the way down. Each level appends to the list its caller
 * passes in and extends the where text, so a warning can name a place such as
 * timeData.weeks[0].days[2].times[1].hours. Values that fail a check are logged and skipped while
 * reading goes on.
 */
#include "services/notifications/game/NotificationsScheduleConfig.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/Json.h"
#include "platform/store/JsonRecordReader.h"

namespace Dravik::Notifications {
namespace {

constexpr const char* Owner = "NotificationsScheduleConfig";

class ScheduleReader {
public:
    explicit ScheduleReader(const std::string& source) : _source(source) {}

    [[nodiscard]] bool Clean() const { return _clean; }

    // Nothing sets the flag back to true, so one warning deep in the tree is enough to make Load
    // return false.
    void Warn(const std::string& where, const std::string& why) {
        platform::Log::Warning(Owner, "Load", _source + ": " + where + ": " + why);
        _clean = false;
    }

    // The array at key of reader, or null (logged when present but not an array).
    const nlohmann::json* Array(platform::JsonRecordReader& reader, const char* key,
                                const std::string& where) {
        const nlohmann::json& value = reader.Child(key);
        if (value.is_null()) {
            // A missing array gives no warning and leaves the flag as it is.
            return nullptr;
        }
        if (!value.is_array()) {
            Warn(where + key, "not an array; skipped");
            return nullptr;
        }
        return &value;
    }

    // Leaves out untouched on failure. The limits are checked as long long before narrowing to
    // int, so a large number cannot wrap into the range. A value written as 7.0 is refused because
    // the library parses it as floating point.
    bool Range(const nlohmann::json& value, int low, int high, const std::string& where, int& out) {
        if (!value.is_number_integer() || value.get<long long>() < low || value.get<long long>() > high) {
            Warn(where, "not a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                            "; skipped");
            return false;
        }
        out = value.get<int>();
        return true;
    }

    void ReadTime(const nlohmann::json& record, const std::string& where,
                  std::vector<NotificationTime::TimeData>& out) {
        platform::JsonRecordReader reader(record, _source + ": " + where, Owner);
        NotificationTime::TimeData time;
        // Both fields are read before either result is tested, so two bad fields give two
        // warnings. One bad field drops the whole time; otherwise hours 25 with minutes 30 would
        // turn into 0:30 through the default.
        const bool hours = Range(reader.Child("hours"), 0, 23, where + "hours", time.Hours);
        const bool minutes = Range(reader.Child("minutes"), 0, 59, where + "minutes", time.Minutes);
        if (hours && minutes) {
            out.push_back(time);
        }
    }

    void ReadDay(const nlohmann::json& record, const std::string& where,
                 std::vector<NotificationTime::DayData>& out) {
        platform::JsonRecordReader reader(record, _source + ": " + where, Owner);
        NotificationTime::DayData day;
        if (const nlohmann::json* weekdays = Array(reader, "dayOfWeek", where)) {
            for (std::size_t i = 0; i < weekdays->size(); ++i) {
                int weekday = 0;
                // A bad weekday is dropped alone, and the others of the same day still count.
                if (Range((*weekdays)[i], 0, 6, where + "dayOfWeek[" + std::to_string(i) + "]", weekday)) {
                    day.DayOfWeek.push_back(weekday);
                }
            }
        }
        if (const nlohmann::json* times = Array(reader, "times", where)) {
            for (std::size_t i = 0; i < times->size(); ++i) {
                ReadTime((*times)[i], where + "times[" + std::to_string(i) + "].", day.Times);
            }
        }
        // The day is kept even when a list is empty. With weekdays but no times it still matches
        // in TryGetDayData, so it hides a later day with the same weekday and yields no slots.
        out.push_back(std::move(day));
    }

    void ReadWeek(const nlohmann::json& record, const std::string& where,
                  std::vector<NotificationTime::WeekData>& out) {
        platform::JsonRecordReader reader(record, _source + ": " + where, Owner);
        NotificationTime::WeekData week;
        if (const nlohmann::json* days = Array(reader, "days", where)) {
            for (std::size_t i = 0; i < days->size(); ++i) {
                ReadDay((*days)[i], where + "days[" + std::to_string(i) + "].", week.Days);
            }
        }
        // An empty week is kept too, because its index sets the dates: without an empty week 0,
        // week 1 would be planned seven days early.
        out.push_back(std::move(week));
    }

private:
    std::string _source;
    bool _clean = true;
};

}  // namespace

// The offset starts from the value already in out, while the weeks are replaced in any case, so a
// record without readable weeks leaves a timetable that gives no slots.
bool NotificationsScheduleConfig::Load(const nlohmann::json& record, const std::string& source,
                                       NotificationsScheduleConfig& out) {
    ScheduleReader schedule(source);
    {
        platform::JsonRecordReader reader(record, source, Owner);
        int offset = out.TimeOffsetInMinutes;
        reader.Read("timeOffsetInMinutes", offset);
        // The planner draws from -offset to offset, and a negative value would turn that range
        // upside down. Zero is accepted.
        if (offset < 0) {
            schedule.Warn("timeOffsetInMinutes", "negative; default kept");
        } else {
            out.TimeOffsetInMinutes = offset;
        }
        platform::JsonRecordReader timeData(reader.Child("timeData"), source + ": timeData", Owner);
        out.TimeData.Weeks.clear();
        if (const nlohmann::json* weeks = schedule.Array(timeData, "weeks", "timeData.")) {
            for (std::size_t i = 0; i < weeks->size(); ++i) {
                schedule.ReadWeek((*weeks)[i], "timeData.weeks[" + std::to_string(i) + "].",
                                  out.TimeData.Weeks);
            }
        }
    }
    return schedule.Clean();
}

bool NotificationsScheduleConfig::TryLoadShipped(const std::filesystem::path& assetsRoot,
                                                 NotificationsScheduleConfig& out) {
    const std::filesystem::path path = assetsRoot / "configs" / "notifications_schedule.json";
    nlohmann::json record;
    // Load runs only once the file has parsed, so a file that cannot be parsed leaves out
    // unchanged. The result is also false when values were skipped, and out then holds the ones
    // that could be read.
    return platform::Json::TryParseFile(path.string(), record) && Load(record, path.string(), out);
}

}  // namespace Dravik::Notifications
