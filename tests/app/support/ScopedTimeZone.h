// Sets the process's local time zone (TZ, POSIX rule text such as "UTC-3" or
// "CET-1CEST,M3.5.0,M10.5.0/3") for one test and puts the old one back after it.
// POSIX rules need no zone database, so the tests read the same on every machine.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace app::tests {

class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* rule) {
        if (const char* old = std::getenv("TZ")) {
            _previous = old;
        }
        Set(rule);
    }
    ~ScopedTimeZone() {
        if (_previous) {
            Set(_previous->c_str());
        } else {
            unsetenv("TZ");
            tzset();
        }
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

    static void Set(const char* rule) {
        setenv("TZ", rule, 1);
        tzset();
    }

private:
    std::optional<std::string> _previous;
};

}  // namespace app::tests
