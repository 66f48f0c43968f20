// Seedable random numbers. A Random object is not thread-safe.
//
// Randomness is handed in, so a run is repeatable for a seed: the run's seed
// (`--seed`, SetGlobalSeed) seeds each thread's own generator, and code that
// runs on a worker (a RunOnWorker function, a ParallelFor batch) gets a
// generator from its caller, seeded from one draw of the caller's generator
// when the work was handed over. Inside such work ForThisThread returns that
// handed-in generator, so what the work draws never depends on which thread
// runs it, on how many threads there are, or on the clock.
//
// Every draw is fully specified on the engine's raw 64-bit output (bounded
// integers by rejection, then a remainder; floats from the top 53 bits), never
// through the standard distributions, whose results differ between standard
// libraries: a seed replays the same on every platform.
#pragma once

#include <cstdint>
#include <random>
#include <string_view>

namespace platform {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed) : _engine(seed) {}

    void Seed(std::uint64_t seed) { _engine.seed(seed); }

    // [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // [0, bound), every value equally likely; 0 for a bound of 0.
    std::uint64_t NextBelow(std::uint64_t bound);
    // [min, max] for floats; the bounds may come in either order.
    float Range(float min, float max);
    // [0, 1].
    float Value();
    std::uint64_t NextU64() { return _engine(); }

    // A seed for one named stream of a run seed: streams of one seed start far apart.
    [[nodiscard]] static std::uint64_t DeriveSeed(std::uint64_t seed, std::string_view stream);
    // A seed for the index-th piece of handed-over work (a batch) of a drawn seed.
    [[nodiscard]] static std::uint64_t DeriveSeed(std::uint64_t seed, std::uint64_t index);

    // The run's seed (`--seed`). Changing it reseeds every thread's own
    // generator at its next use; handed-in generators keep their streams.
    static void SetGlobalSeed(std::uint64_t seed);
    [[nodiscard]] static std::uint64_t GlobalSeed();
    // The generator of the code running on this thread: the one a RandomScope
    // handed in (inside handed-over work), else the thread's own, seeded from the global
    // seed alone (threads the game starts itself should hand in a generator).
    static Random& ForThisThread();

private:
    std::mt19937_64 _engine;
};

}  // namespace platform
