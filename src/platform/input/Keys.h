// Keyboard keys by name, for input scripts and templates: "a" to "z", "0" to "9", "space",
// "return" and "tab". A KeyCode is the key's character code, which is also SDL's key code for
// these keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

using KeyCode = std::int32_t;

// The key of a name (lower case); none for an unknown name.
[[nodiscard]] std::optional<KeyCode> KeyFromName(std::string_view name);
// Whether SDL's key code is one of the named keys.
[[nodiscard]] bool IsNamedKey(std::int32_t sdlKeyCode);

}  // namespace platform
