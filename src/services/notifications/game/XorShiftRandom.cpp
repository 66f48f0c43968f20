/*
 * Turns a seed, a tick count or a run seed into a non-zero 32-bit state, then hands out that state
 * and steps it once per draw.
 */
#include "services/notifications/game/XorShiftRandom.h"

#include <cassert>

#include "platform/core/Random.h"

namespace Dravik::Notifications {

XorShiftRandom::XorShiftRandom(std::uint32_t seed) : _state(Step(seed == 0 ? ZeroSeedReplacement : seed)) {}

XorShiftRandom XorShiftRandom::FromTicks(std::int64_t ticks) {
    return XorShiftRandom(static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks)));
}

XorShiftRandom XorShiftRandom::FromRunSeed(std::uint64_t runSeed) {
    return XorShiftRandom(
        static_cast<std::uint32_t>(platform::Random::DeriveSeed(runSeed, "GameNotifications")));
}

std::uint32_t XorShiftRandom::Step(std::uint32_t state) {
    // Each shift-and-xor can be undone, so a non-zero state never steps to 0.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

std::uint32_t XorShiftRandom::Next() {
    const std::uint32_t drawn = _state;
    _state = Step(_state);
    return drawn;
}

int XorShiftRandom::NextInt(int min, int max) {
    assert(max >= min && "XorShiftRandom->NextInt: max below min");
    // The draw acts as a fraction of 2^32: with min 2 and max 6 the range is 4, and a draw of
    // 0x80000000 scales to 2, giving 4.
    const auto range = static_cast<std::uint64_t>(static_cast<std::uint32_t>(max - min));
    const auto scaled = (static_cast<std::uint64_t>(Next()) * range) >> 32;
    return min + static_cast<int>(scaled);
}

}  // namespace Dravik::Notifications
