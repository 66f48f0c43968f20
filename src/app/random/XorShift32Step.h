// Marsaglia's xorshift32 step (13 left, 17 right, 5 left), the small generator the bots and the skills
// draw from. A state of 0 stays 0 for ever, so callers never seed with 0. Any thread, on the caller's
// own state.
#pragma once

#include <cstdint>

namespace app {

// Advances state and returns what it was before the step.
inline std::uint32_t XorShift32Step(std::uint32_t& state) {
    const std::uint32_t current = state;
    std::uint32_t x = state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    state = x;
    return current;
}

}  // namespace app
