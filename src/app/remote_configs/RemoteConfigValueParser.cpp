/*
 * Turns text into typed values and back, independently of the process locale. The number readers
 * share one path: trim a view of the text, drop a leading plus, let from_chars fill a local, and
 * accept only if the whole view was consumed. The out value is written only after every check has
 * passed, so callers keep their old value on failure. Floats pass a grammar check first, because
 * from_chars accepts more forms than the format allows.
 */
#include "app/remote_configs/RemoteConfigValueParser.h"

#include <cctype>
#include <charconv>
#include <limits>
#include <string>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace Quenby::RemoteConfigs {
namespace {

constexpr std::string_view WhiteSpace = " \t\n\r\v\f";

// Returns a view into the caller's buffer, with no copy. For " 42 " first is 1 and last is 2, so
// two characters are kept; blank text gives an empty view.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(WhiteSpace);
    return text.substr(first, last - first + 1);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The invariant float grammar: [sign] (digits [. digits*] | . digits) [(e|E) [sign] digits].
// from_chars alone would also take "inf", "nan" and hex forms.
bool IsInvariantFloat(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    // Counts digits on both sides of the point together, so "5." and ".5" pass while "." and "-"
    // are refused.
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        // An exponent mark needs at least one digit after it: "1e5" and "1e-5" pass, "1e" and
        // "1e+" do not.
        std::size_t exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return false;
        }
    }
    // Leftover characters refuse the text: "1.5f" stops at index 3 of 4.
    return i == text.size();
}

void WarnFailed(std::string_view text, std::string_view kind) {
    platform::Log::Warning("RemoteConfigValueParser", "TryParse",
                           "Parsing " + std::string(text) + " to " + std::string(kind) + " failed");
}

}  // namespace

bool RemoteConfigValueParser::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return platform::EqualsIgnoringCase(a, b);
}

// Only the two words count; "1" and "0" are refused like other unknown text.
bool RemoteConfigValueParser::TryParse(std::string_view text, bool& value) {
    const std::string_view trimmed = Trim(text);
    if (EqualsIgnoreCase(trimmed, "true")) {
        value = true;
        return true;
    }
    if (EqualsIgnoreCase(trimmed, "false")) {
        value = false;
        return true;
    }
    WarnFailed(text, "bool");
    return false;
}

bool RemoteConfigValueParser::TryReadInt(std::string_view text, int& value) {
    std::string_view trimmed = Trim(text);
    // from_chars takes a minus but not a plus.
    if (trimmed.size() > 1 && trimmed.front() == '+' && trimmed[1] != '-') {
        // "+7" becomes "7", but "+-7" keeps its plus and is refused by from_chars; stripping it
        // would read -7.
        trimmed.remove_prefix(1);
    }
    int parsed = 0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), parsed, 10);
    // Three ways to fail: blank text, a value outside int such as "2147483648", and trailing
    // characters such as "12abc", where end stops at the "a".
    if (trimmed.empty() || error != std::errc() || end != trimmed.data() + trimmed.size()) {
        return false;
    }
    value = parsed;
    return true;
}

bool RemoteConfigValueParser::TryParse(std::string_view text, int& value) {
    if (!TryReadInt(text, value)) {
        WarnFailed(text, "int");
        return false;
    }
    return true;
}

bool RemoteConfigValueParser::TryParse(std::string_view text, float& value) {
    std::string_view trimmed = Trim(text);
    if (!IsInvariantFloat(trimmed)) {
        WarnFailed(text, "float");
        return false;
    }
    // front() is valid because the grammar demands a digit, and "+-1" has already been refused
    // there, so no second sign check is needed.
    if (trimmed.front() == '+') {
        trimmed.remove_prefix(1);
    }
    float parsed = 0.0f;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), parsed);
    // Well-formed text can still fail here: "1e50" fits the grammar but not a float.
    if (error != std::errc() || end != trimmed.data() + trimmed.size()) {
        WarnFailed(text, "float");
        return false;
    }
    value = parsed;
    return true;
}

bool RemoteConfigValueParser::TryParse(std::string_view text, std::string& value) {
    value.assign(text);
    return true;
}

std::string RemoteConfigValueParser::ToText(bool value) {
    return value ? "True" : "False";
}

std::string RemoteConfigValueParser::ToText(int value) {
    return std::to_string(value);
}

std::string RemoteConfigValueParser::ToText(float value) {
    // The shortest form of a float fits well within 32 characters, and to_chars adds no
    // terminator, so the string is built from the range up to end.
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    if (error != std::errc()) {
        return "0";
    }
    return std::string(buffer, end);
}

}  // namespace Quenby::RemoteConfigs
