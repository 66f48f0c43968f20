/*
 * Turns raw engine output into bounded integers and floats, and picks the generator a thread uses.
 * ForThisThread prefers one handed in through RandomScope; otherwise it reseeds the thread's own
 * whenever the seed generation has moved. DeriveSeed is pure arithmetic and draws from no engine.
 */
#include "platform/core/Random.h"

#include "platform/core/RandomScope.h"

#include <atomic>
#include <utility>

namespace platform {
namespace {
std::atomic<std::uint64_t> globalSeed{0x5eed};
std::atomic<std::uint64_t> seedGeneration{1};

std::uint64_t Mix(std::uint64_t x) {
    // splitmix64: spreads nearby seeds apart.
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}
}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widened first, since the span from INT_MIN to INT_MAX does not fit an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(NextBelow(span)));
}

std::uint64_t Random::NextBelow(std::uint64_t bound) {
    if (bound == 0) {
        return 0;
    }
    // Outputs below 2^64 mod bound are redrawn, so the remainder is exactly uniform.
    const std::uint64_t threshold = (0 - bound) % bound;
    for (;;) {
        const std::uint64_t draw = _engine();
        if (draw >= threshold) {
            // For a bound of 10 the threshold is 6: draws 0 to 5 are redrawn, and the 2^64 - 6
            // values left divide evenly by 10.
            return draw % bound;
        }
    }
}

float Random::Range(float min, float max) {
    if (max < min) {
        std::swap(min, max);
    }
    if (max == min) {
        return min;
    }
    // The 53-bit draw is scaled by 1 / (2^53 - 1), so the largest one gives 1 and max itself can
    // come out.
    double unit = static_cast<double>(_engine() >> 11) * (1.0 / 9007199254740991.0);
    return static_cast<float>(min + (max - min) * unit);
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

std::uint64_t Random::DeriveSeed(std::uint64_t seed, std::string_view stream) {
    // FNV-1a of the name keeps a stream's seed stable across builds.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (char c : stream) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    }
    return Mix(seed ^ Mix(hash));
}

std::uint64_t Random::DeriveSeed(std::uint64_t seed, std::uint64_t index) {
    // Mixing the index first separates pairs that a plain sum would join, as 1 + 2 and 2 + 1.
    return Mix(seed + Mix(index));
}

void Random::SetGlobalSeed(std::uint64_t seed) {
    // Stored before the generation moves, so a thread that sees the new generation also reads the
    // new seed.
    globalSeed = seed;
    ++seedGeneration;
}

std::uint64_t Random::GlobalSeed() {
    return globalSeed.load();
}

Random& Random::ForThisThread() {
    if (Random* handed = RandomScope::HandedIn()) {
        return *handed;
    }
    thread_local Random own;
    // seedGeneration starts at 1, so 0 forces a seeding on first use.
    thread_local std::uint64_t generation = 0;
    std::uint64_t current = seedGeneration.load();
    if (generation != current) {
        generation = current;
        own.Seed(Mix(globalSeed.load()));
    }
    return own;
}

}  // namespace platform
