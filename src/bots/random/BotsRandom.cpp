/*
 * A small seeded generator: Regenerate hashes the seed into a 32-bit state, and each draw shown
 * here takes one xorshift step and maps it to the wanted range.
 */
#include "bots/random/BotsRandom.h"

#include <bit>

#include "app/random/RandomExtensions.h"
#include "app/random/XorShift32Step.h"

namespace brevok::Bots {

BotsRandom::BotsRandom() {
    Regenerate(static_cast<std::uint32_t>(app::RandomExtensions::Generator().NextU64()));
}

// The hash spreads neighbouring seeds far apart, so they don't start with similar sequences.
void BotsRandom::Regenerate(std::uint32_t seed) {
    std::uint32_t n = seed + 62u;
    n = (n ^ 61u) ^ (n >> 16);
    n = n * 9u;
    n = n ^ (n >> 4);
    n = n * 0x27D4EB2Du;
    n = n ^ (n >> 15);
    _random = n;
    Step();
}

std::uint32_t BotsRandom::Step() {
    return app::XorShift32Step(_random);
}

int BotsRandom::NextInt() {
    return static_cast<int>(Step() ^ 0x80000000u);
}

// Scales by the high half of the product instead of a modulo: a step of 0x80000000 with max 10
// gives 5, and a positive max is never reached.
int BotsRandom::NextInt(int max) {
    const auto s = static_cast<std::int64_t>(Step());
    return static_cast<int>((s * max) >> 32);
}

int BotsRandom::NextInt(int min, int max) {
    const std::uint64_t s = Step();
    // Unsigned subtraction keeps wide ranges from overflowing: -5 to 5 gives a width of 10.
    const std::uint32_t width = static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min);
    return static_cast<int>(static_cast<std::uint32_t>(min) + static_cast<std::uint32_t>((s * width) >> 32));
}

float BotsRandom::NextFloat() {
    // Fills the 23 mantissa bits of a float in [1, 2); subtracting 1 gives [0, 1).
    const std::uint32_t bits = 0x3F800000u | (Step() >> 9);
    return std::bit_cast<float>(bits) - 1.0f;
}

}  // namespace brevok::Bots
