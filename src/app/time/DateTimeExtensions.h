// The one text form of date-times in saved records and sheet cells: "2024-03-05 07:08:09Z".
//
// Four-digit year, two-digit month, day, hour (00-23), minute and second, a space between date
// and time and a closing "Z". The fields are written and read as they are: no zone conversion
// happens either way and the "Z" is a fixed letter, so a local time keeps its wall-clock
// fields. Fractions of a second are dropped. Parsing is exact: no white space, no "T".
// Data written by one build is read by the next, so the form never changes. Any thread.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "app/time/DateTime.h"

namespace app {

// The caller handed ParseFromSerializableString a text that is not in the saved form.
class DateTimeFormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class DateTimeExtensions {
public:
    // The pattern, in the invariant culture's notation.
    static constexpr std::string_view FormatInfo = "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    // No parse styles: white space around the text is refused.
    enum class Styles { None = 0 };

    // The saved text of dateTime.
    [[nodiscard]] static std::string ToSerializableString(const DateTime& dateTime);
    // True and the date-time (Unspecified kind) when text is exactly in the saved form of a
    // valid date; false (out unchanged) otherwise.
    [[nodiscard]] static bool TryParseFromSerializableString(std::string_view text, DateTime& out);
    // The parsed date-time; throws DateTimeFormatError when text is not in the saved form.
    [[nodiscard]] static DateTime ParseFromSerializableString(std::string_view text);
    // The parsed date-time, or defaultValue when text is not in the saved form.
    [[nodiscard]] static DateTime ParseFromSerializableString(std::string_view text,
                                                              const DateTime& defaultValue);
};

}  // namespace app
