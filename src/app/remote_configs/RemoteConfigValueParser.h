// Text-to-value rules for remote values: fetched texts and element texts go through here.
//
// A bool is "True" or "False" in any letter case; an int is a decimal 32-bit integer with an optional
// sign; a float is written in the invariant format (optional sign, digits, "." as decimal point,
// optional exponent; no group separators, no "inf" or "nan"). Surrounding white space is allowed
// everywhere. A failed parse logs "Parsing <text> to <kind> failed" as a warning and leaves the out
// value alone. Pure functions apart from the log.
#pragma once

#include <string>
#include <string_view>

namespace Quenby::RemoteConfigs {

class RemoteConfigValueParser {
public:
    [[nodiscard]] static bool TryParse(std::string_view text, bool& value);
    [[nodiscard]] static bool TryParse(std::string_view text, int& value);
    [[nodiscard]] static bool TryParse(std::string_view text, float& value);
    // The int rules without the warning (for callers with a fallback of their own).
    [[nodiscard]] static bool TryReadInt(std::string_view text, int& value);
    // ASCII letter case ignored.
    [[nodiscard]] static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
    // Texts are taken as they are; always succeeds.
    [[nodiscard]] static bool TryParse(std::string_view text, std::string& value);

    // The text as the parser would read it back: "True"/"False", decimal ints, shortest round-trip floats.
    [[nodiscard]] static std::string ToText(bool value);
    [[nodiscard]] static std::string ToText(int value);
    [[nodiscard]] static std::string ToText(float value);
    [[nodiscard]] static std::string ToText(const std::string& value) { return value; }
};

}  // namespace Quenby::RemoteConfigs
