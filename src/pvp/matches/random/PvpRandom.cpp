/*
 * Turns a seed or clock value into a 32-bit state and maps successive states onto ints and floats.
 * Both constructor paths go through FromTicks, and each draw uses exactly one NextRaw, so the
 * order of calls fixes the sequence.
 */
#include "pvp/matches/random/PvpRandom.h"

#include "platform/core/Random.h"
#include "pvp/matches/random/PvpTools.h"

namespace brevok::Pvp {

PvpRandom::PvpRandom(const PvpRandomSeed& seed) {
    if (seed.RunSeed) {
        const auto derived = platform::Random::DeriveSeed(*seed.RunSeed, "PvpRandom");
        *this = FromTicks(static_cast<std::int64_t>(derived));
    } else {
        *this = FromTicks(PvpTools().CurrentTimeInTicks());
    }
}

PvpRandom PvpRandom::FromTicks(std::int64_t ticks) {
    const auto low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) & 0xffffffffu);
    return PvpRandom(Step(Hash(low + 62u)));
}

std::uint32_t PvpRandom::Hash(std::uint32_t n) {
    n = (n ^ 61u) ^ (n >> 16);
    n = n * 9u;
    n = n ^ (n >> 4);
    n = n * 668265261u;
    n = n ^ (n >> 15);
    return n;
}

std::uint32_t PvpRandom::Step(std::uint32_t s) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

std::uint32_t PvpRandom::NextRaw() {
    const std::uint32_t raw = _state;
    _state = Step(_state);
    return raw;
}

int PvpRandom::NextInt() {
    return static_cast<int>(NextRaw() ^ 0x80000000u);
}

int PvpRandom::NextInt(int max) {
    return NextInt(0, max);
}

int PvpRandom::NextInt(int min, int max) {
    // Drawn before the bounds check, so an empty range still advances the sequence by one.
    const std::uint64_t raw = NextRaw();
    // A bound at or below min is no range: min, rather than a wrapped width far outside it.
    if (max <= min) {
        return min;
    }
    // Scales in 64 bits: a raw value of 0x80000000 with width 10 gives offset 5.
    const auto width = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>((raw * width) >> 32));
}

float PvpRandom::NextFloat() {
    // The top 23 bits fit a float exactly, so the result never rounds up to 1.
    return static_cast<float>(NextRaw() >> 9) * (1.0f / 8388608.0f);
}

}  // namespace brevok::Pvp
