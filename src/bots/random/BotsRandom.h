// The bots' seeded generator: a xorshift32 (shifts 13, 17, 5) whose sequence is fixed by its seed.
// One lives in each battle and is drawn on the main thread only, by the bot frame, the decision loop,
// the ability use and the debuts. A search on a worker never draws from it: it gets a generator of its
// own, seeded from one draw of the battle's taken on the main thread when the search starts
// (ForSearch). Every call makes exactly one step. Not thread-safe.
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "platform/di/Inject.h"

namespace brevok::Bots {

class BotsRandom final {
public:
    using Inject = platform::di::Inject<>;
    // Seeded from one draw of the app's shared stream (which --seed fixes; clock-like without it).
    BotsRandom();
    explicit BotsRandom(std::uint32_t seed) { Regenerate(seed); }

    // Re-seeds from seed through a 32-bit integer hash, then makes one step.
    void Regenerate(std::uint32_t seed);

    // Any 32-bit integer.
    int NextInt();
    // [0, max).
    int NextInt(int max);
    // [min, max); min when the range is empty.
    int NextInt(int min, int max);
    int NextInt(glm::ivec2 range) { return NextInt(range.x, range.y); }
    // [0, 1) with 23-bit resolution.
    float NextFloat();
    float NextFloat(float max) { return NextFloat() * max; }
    float NextFloat(float min, float max) { return (max - min) * NextFloat() + min; }
    // range.x + (range.y - range.x) x u: the bots' "value drawn in a range".
    float NextFloat(glm::vec2 range) { return range.x + (range.y - range.x) * NextFloat(); }

    // A generator for one search: seeded from one draw of this one. Main thread.
    [[nodiscard]] BotsRandom ForSearch() { return BotsRandom(Step()); }

    [[nodiscard]] std::uint32_t State() const { return _random; }

private:
    std::uint32_t Step();

    std::uint32_t _random = 1;
};

}  // namespace brevok::Bots
