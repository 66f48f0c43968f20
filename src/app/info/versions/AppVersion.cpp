/*
 * Turns dotted version text into four integers and back. Parsing collects the parts in a local
 * array and builds the result only once the whole text has passed, so a failed call leaves the
 * caller's value alone. The -1 that marks a part as not given is carried into formatting, which
 * uses it to choose how many parts to print.
 */
#include "app/info/versions/AppVersion.h"

#include <array>
#include <charconv>

#include <fmt/format.h>

namespace Dravik::AppInfo {

bool AppVersion::TryParse(std::string_view text, AppVersion& out) {
    std::array<int, 4> parts{-1, -1, -1, -1};
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        std::size_t dot = text.find('.', start);
        std::string_view part =
            text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // The count test comes before the store below, so a fifth part is refused instead of
        // written past the array. Empty text, "1..2" and "1.2." all fail on an empty part.
        if (count == parts.size() || part.empty()) {
            return false;
        }
        int value = 0;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first character it cannot use, so "2b" is caught by the end
        // check. It accepts a minus sign, hence the test for a negative value.
        if (error != std::errc() || end != part.data() + part.size() || value < 0) {
            return false;
        }
        parts[count++] = value;
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    if (count < 2) {
        return false;
    }
    out = AppVersion(parts[0], parts[1], parts[2], parts[3]);
    return true;
}

AppVersion AppVersion::Parse(std::string_view text) {
    AppVersion version;
    return TryParse(text, version) ? version : AppVersion();
}

std::string AppVersion::ToString() const {
    if (_build < 0) {
        return fmt::format("{}.{}", _major, _minor);
    }
    if (_revision < 0) {
        return fmt::format("{}.{}.{}", _major, _minor, _build);
    }
    return fmt::format("{}.{}.{}.{}", _major, _minor, _build, _revision);
}

}  // namespace Dravik::AppInfo
