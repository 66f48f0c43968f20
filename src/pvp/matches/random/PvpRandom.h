// The one generator of every PvP service and view: a 32-bit xorshift (13, 17, 5) whose seed is
// Thomas Wang's hash of a tick count plus 62. Each draw takes the state as its raw value, then
// steps once; every upper bound is exclusive. Without a run seed it starts from the local time;
// with `--seed` it starts from the run seed's own stream, so a headless run repeats. A bound that
// is not a range (max below min) draws nothing wrong: the result is min. Main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>

#include "platform/di/Inject.h"

namespace brevok::Pvp {

// The run's seed (`--seed`) when given; bound by the composition.
struct PvpRandomSeed {
    std::optional<std::uint64_t> RunSeed;
};

class PvpRandom final {
public:
    using Inject = platform::di::Inject<const PvpRandomSeed&>;
    // From the run seed's "PvpRandom" stream, else from the local time's ticks.
    explicit PvpRandom(const PvpRandomSeed& seed);
    // From the low 32 bits of a tick count: hash(ticks + 62), then one step.
    [[nodiscard]] static PvpRandom FromTicks(std::int64_t ticks);
    PvpRandom(const PvpRandom&) = default;
    PvpRandom& operator=(const PvpRandom&) = default;

    // The raw value with its top bit flipped, as a signed int.
    int NextInt();
    // [0, max); 0 for max of 0 or below.
    int NextInt(int max);
    // [min, max); min when max is min or below it.
    int NextInt(int min, int max);
    int NextInt(glm::ivec2 range) { return NextInt(range.x, range.y); }
    // [0, 1).
    float NextFloat();
    float NextFloat(float max) { return NextFloat() * max; }
    float NextFloat(float min, float max) { return (max - min) * NextFloat() + min; }
    float NextFloat(glm::vec2 range) { return NextFloat(range.x, range.y); }

    // The raw value of the next draw, stepping past it.
    std::uint32_t NextRaw();
    [[nodiscard]] std::uint32_t State() const { return _state; }

    static std::uint32_t Hash(std::uint32_t n);
    static std::uint32_t Step(std::uint32_t state);

private:
    explicit PvpRandom(std::uint32_t state) : _state(state) {}

    std::uint32_t _state = 1;
};

}  // namespace brevok::Pvp
