/*
 * Maps key names to key codes by fixed rules, and tests codes against the same set by value and
 * range.
 */
#include "platform/input/Keys.h"

namespace platform {

std::optional<KeyCode> KeyFromName(std::string_view name) {
    if (name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9'))) {
        return static_cast<KeyCode>(name[0]);
    }
    if (name == "space") {
        return KeyCode{' '};
    }
    if (name == "return") {
        return KeyCode{'\r'};
    }
    if (name == "tab") {
        return KeyCode{'\t'};
    }
    // A lone "f" has already returned as the letter key; here "f12" gives 1 * 10 + 2 = 12.
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f') {
        int number = 0;
        for (char c : name.substr(1)) {
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            number = number * 10 + (c - '0');
        }
        // The leading zero test refuses "f05", which would otherwise count as 5, so each function
        // key has one name.
        if (number >= 1 && number <= 12 && name[1] != '0') {
            return FunctionKey(number);
        }
    }
    return std::nullopt;
}

bool IsNamedKey(std::int32_t sdlKeyCode) {
    return (sdlKeyCode >= 'a' && sdlKeyCode <= 'z') || (sdlKeyCode >= '0' && sdlKeyCode <= '9') ||
           sdlKeyCode == ' ' || sdlKeyCode == '\r' || sdlKeyCode == '\t' ||
           (sdlKeyCode >= FunctionKey(1) && sdlKeyCode <= FunctionKey(12));
}

}  // namespace platform
