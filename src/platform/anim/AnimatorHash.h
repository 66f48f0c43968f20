// Name hashes for animator states and parameters (FNV-1a, 32 bits). Hash a name once, keep the
// number, and pass it to Animator::SetTrigger / SetBool every time after.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

[[nodiscard]] constexpr std::uint32_t AnimatorHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

}  // namespace platform
