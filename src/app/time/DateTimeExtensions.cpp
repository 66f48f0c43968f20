#include "app/time/DateTimeExtensions.h"

#include <fmt/format.h>

namespace app {
namespace {

// Reads exactly count ASCII digits at text[at]; false when any of them is not a digit.
bool ReadDigits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    return true;
}

}  // namespace

std::string DateTimeExtensions::ToSerializableString(const DateTime& dateTime) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}Z", dateTime.Year(), dateTime.Month(),
                       dateTime.Day(), dateTime.Hour(), dateTime.Minute(), dateTime.Second());
}

bool DateTimeExtensions::TryParseFromSerializableString(std::string_view text, DateTime& out) {
    // "yyyy-MM-dd HH:mm:ssZ"
    constexpr std::size_t Length = 20;
    if (text.size() != Length || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':' || text[19] != 'Z') {
        return false;
    }
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (!ReadDigits(text, 0, 4, year) || !ReadDigits(text, 5, 2, month) || !ReadDigits(text, 8, 2, day) ||
        !ReadDigits(text, 11, 2, hour) || !ReadDigits(text, 14, 2, minute) ||
        !ReadDigits(text, 17, 2, second)) {
        return false;
    }
    return DateTime::TryCreate(year, month, day, hour, minute, second, 0, DateTimeKind::Unspecified, out);
}

DateTime DateTimeExtensions::ParseFromSerializableString(std::string_view text) {
    DateTime value;
    if (!TryParseFromSerializableString(text, value)) {
        throw DateTimeFormatError(fmt::format(
            "DateTimeExtensions->ParseFromSerializableString: \"{}\" is not a saved date-time", text));
    }
    return value;
}

DateTime DateTimeExtensions::ParseFromSerializableString(std::string_view text,
                                                         const DateTime& defaultValue) {
    DateTime value;
    return TryParseFromSerializableString(text, value) ? value : defaultValue;
}

}  // namespace app
