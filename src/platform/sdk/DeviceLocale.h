// The device's locale and its link opener, as the native bridge gives them on a phone. On the
// desktop the locale comes from LC_ALL, LC_MESSAGES or LANG (the first set, "C" and "POSIX" counting
// as none), e.g. "pt_BR.UTF-8" gives language "pt" and country "BR"; Hebrew, Indonesian and Yiddish
// come as the phone reports them ("iw", "in", "ji"). Links open in the desktop's
// browser when a window is up; without one (headless) the request is only logged.
#pragma once

#include <string>
#include <string_view>

namespace platform {

struct DeviceLocaleInfo {
    std::string language;  // lower case, e.g. "pt"; empty when unknown
    std::string country;   // as given, e.g. "BR"; may be empty
};

class DeviceLocale {
public:
    virtual ~DeviceLocale() = default;
    [[nodiscard]] virtual DeviceLocaleInfo Current() const;
    // Opens url in the platform's browser; false when it could not.
    virtual bool OpenLink(std::string_view url);

    // Parses a POSIX locale name ("ar_EG.UTF-8@latin"); empty for "C", "POSIX" and "".
    [[nodiscard]] static DeviceLocaleInfo Parse(std::string_view posixName);
};

}  // namespace platform
