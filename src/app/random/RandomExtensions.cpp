/*
 * Serves draws from one function-local generator, so every draw taken here moves the stream on for
 * all later callers. Adding, removing or reordering draws therefore changes the later results of a
 * seeded run. The weighted pick keeps its arithmetic apart from the draw, in IndexForDraw, which
 * gives the same index for the same inputs.
 */
#include "app/random/RandomExtensions.h"

#include <array>
#include <random>

namespace app {
namespace {

// FNV-1a over the identifier's bytes.
std::uint32_t Hash32(const std::array<std::uint32_t, 4>& identifier) {
    std::uint32_t hash = 2166136261u;
    for (std::uint32_t word : identifier) {
        // Bytes are taken by shifting, lowest first, so the hash does not depend on the machine's
        // byte order.
        for (int shift = 0; shift < 32; shift += 8) {
            hash ^= (word >> shift) & 0xffu;
            hash *= 16777619u;
        }
    }
    return hash;
}

std::uint32_t FreshSeed() {
    std::random_device device;
    std::array<std::uint32_t, 4> identifier{device(), device(), device(), device()};
    return Hash32(identifier);
}

}  // namespace

int detail::IndexForDraw(std::span<const float> weights, double r) {
    double sum = 0.0;
    for (float weight : weights) {
        sum += static_cast<double>(weight);
    }
    // With weights {1, 3} and r = 0.5 the target is 2: the running total 1 is too small, 4 reaches
    // it, and index 1 is returned.
    double target = r * static_cast<double>(static_cast<float>(sum));
    float total = 0.0f;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        total += weights[i];
        if (target <= static_cast<double>(total)) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

platform::Random& RandomExtensions::Generator() {
    // Built on the first call, even when that call comes from Seed, which then replaces the fresh
    // seed.
    static platform::Random generator(FreshSeed());
    return generator;
}

void RandomExtensions::Seed(std::uint64_t seed) {
    Generator().Seed(seed);
}

platform::Random RandomExtensions::CreateGenerator() {
    return platform::Random(Generator().NextU64());
}

double RandomExtensions::NextDouble() {
    // The top 53 bits as a fraction: uniform in [0, 1), never 1.
    return static_cast<double>(Generator().NextU64() >> 11) * 0x1.0p-53;
}

int RandomExtensions::Range(int minInclusive, int maxExclusive) {
    return Generator().Range(minInclusive, maxExclusive);
}

bool RandomExtensions::TryChance(float chance) {
    return NextDouble() <= static_cast<double>(chance);
}

int RandomExtensions::IndexByWeight(std::span<const float> weights) {
    // The draw is taken before the weights are looked at, so even an empty span uses up one.
    double r = NextDouble();
    return detail::IndexForDraw(weights, r);
}

}  // namespace app
