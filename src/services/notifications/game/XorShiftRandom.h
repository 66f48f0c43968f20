// The planner's generator: a 32-bit xorshift (13, 17, 5) shared by reference with the groups, so
// the text choice and the jitter draw from one sequence. A draw returns the state before the step.
// The state is never 0 (a zero state would draw 0 for ever): a zero seed starts from a fixed
// constant instead. A value type; one owner, main thread.
#pragma once

#include <cstdint>

namespace Dravik::Notifications {

class XorShiftRandom {
public:
    // Where a zero seed starts.
    static constexpr std::uint32_t ZeroSeedReplacement = 2463534242u;

    // Replaces 0 by ZeroSeedReplacement, then steps once.
    explicit XorShiftRandom(std::uint32_t seed);
    // Seeded from the low 32 bits of a tick count (the local time's, when the run has no seed).
    [[nodiscard]] static XorShiftRandom FromTicks(std::int64_t ticks);
    // Seeded from the run's seed, on a stream of its own.
    [[nodiscard]] static XorShiftRandom FromRunSeed(std::uint64_t runSeed);

    // The state before the step.
    std::uint32_t Next();
    // min + (draw * (max - min)) >> 32: a value in [min, max - 1], min when max equals min. One draw
    // either way. max below min is a caller mistake.
    int NextInt(int min, int max);
    int NextInt(int max) { return NextInt(0, max); }

    [[nodiscard]] std::uint32_t State() const { return _state; }

private:
    static std::uint32_t Step(std::uint32_t state);

    std::uint32_t _state = ZeroSeedReplacement;
};

}  // namespace Dravik::Notifications
