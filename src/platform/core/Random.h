// Seedable random numbers. A Random object is not thread-safe; code on worker
// threads uses Random::ForThisThread(), a generator owned by the calling thread
// and derived from the global seed, so no generator is shared across threads.
#pragma once

#include <cstdint>
#include <random>

namespace platform {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed) : _engine(seed) {}

    void Seed(std::uint64_t seed) { _engine.seed(seed); }

    // [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // [min, max] for floats; the bounds may come in either order.
    float Range(float min, float max);
    // [0, 1].
    float Value();
    std::uint64_t NextU64() { return _engine(); }
    std::mt19937_64& Engine() { return _engine; }

    // The seed that thread generators derive from (`--seed`). Changing it
    // reseeds each thread's generator at its next use.
    static void SetGlobalSeed(std::uint64_t seed);
    [[nodiscard]] static std::uint64_t GlobalSeed();
    // The calling thread's own generator.
    static Random& ForThisThread();

private:
    std::mt19937_64 _engine;
};

}  // namespace platform
