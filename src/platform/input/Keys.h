// Keyboard keys by name, for input scripts and templates: "a" to "z", "0" to "9", "space",
// "return", "tab" and the function keys "f1" to "f12". A KeyCode is SDL's key code: the character
// code for the printable keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

using KeyCode = std::int32_t;

// The function keys (SDL's codes: the key's scan code with bit 30 set).
[[nodiscard]] constexpr KeyCode FunctionKey(int number) {
    return static_cast<KeyCode>((1 << 30) | (57 + number));
}

// The key of a name (lower case); none for an unknown name.
[[nodiscard]] std::optional<KeyCode> KeyFromName(std::string_view name);
// Whether SDL's key code is one of the named keys.
[[nodiscard]] bool IsNamedKey(std::int32_t sdlKeyCode);

}  // namespace platform
