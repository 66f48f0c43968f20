// The skills' own small generator: Marsaglia's xorshift32 (13 left, 17 right, 5 left). A draw takes
// the state and then advances it. Seeded from the battle's generator so a run repeats for a seed;
// a state of 0 would stay 0 for ever, so a zero seed becomes 1. Main thread only.
#pragma once

#include <bit>
#include <cstdint>

#include "app/random/XorShift32Step.h"

namespace brevok::Gameplays {
class BattleRandom;
}

namespace brevok::Skills {

class XorShift32 {
public:
    explicit XorShift32(std::uint32_t seed = 1) { Seed(seed); }

    // Seeded with a draw of the battle's generator.
    static XorShift32 FromBattle(Gameplays::BattleRandom& random);

    // Sets the state (1 for 0) and advances it once.
    void Seed(std::uint32_t seed) {
        _state = seed != 0 ? seed : 1u;
        Next();
    }
    [[nodiscard]] std::uint32_t State() const { return _state; }

    // The state before the step.
    std::uint32_t Next() { return app::XorShift32Step(_state); }
    // [0, 1): the top 23 bits of the state as the mantissa of 1.m, minus 1.
    float NextFloat() { return std::bit_cast<float>((Next() >> 9) | 0x3F800000u) - 1.0f; }
    // The lowest bit of the state.
    bool NextBool() { return (Next() & 1u) != 0u; }
    // min + (max - min) x a float draw.
    float Range(float min, float max) { return min + (max - min) * NextFloat(); }

private:
    std::uint32_t _state = 1;
};

}  // namespace brevok::Skills
