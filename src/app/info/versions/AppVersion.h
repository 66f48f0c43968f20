// A version value: two to four dot-separated non-negative integers, major.minor[.build[.revision]].
// Parts that were not given are -1 and are not printed. Text that is not a version parses to 0.0.
#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace Dravik::AppInfo {

class AppVersion {
public:
    AppVersion() = default;
    AppVersion(int major, int minor, int build = -1, int revision = -1)
        : _major(major), _minor(minor), _build(build), _revision(revision) {}

    // False (out unchanged) for text that is not two to four non-negative integers joined by dots.
    [[nodiscard]] static bool TryParse(std::string_view text, AppVersion& out);
    // TryParse, or 0.0 for text that is not a version.
    [[nodiscard]] static AppVersion Parse(std::string_view text);

    [[nodiscard]] int Major() const { return _major; }
    [[nodiscard]] int Minor() const { return _minor; }
    [[nodiscard]] int Build() const { return _build; }
    [[nodiscard]] int Revision() const { return _revision; }
    // The parts that were given, joined by dots.
    [[nodiscard]] std::string ToString() const;

    friend bool operator==(const AppVersion&, const AppVersion&) = default;
    friend auto operator<=>(const AppVersion&, const AppVersion&) = default;

private:
    int _major = 0;
    int _minor = 0;
    int _build = -1;
    int _revision = -1;
};

}  // namespace Dravik::AppInfo
