// Knuth's subtractive pseudo-random generator in one exact form, so that a seed gives the same
// sequence on every device and every build: a table of 55 values seeded from the seed, then each
// value the difference of two earlier ones modulo 2^31 - 1. Made for one draw or a few; a value type.
#pragma once

#include <array>
#include <cstdint>

namespace brevok::App::DailyOperations {

class SubtractiveRandom final {
public:
    static constexpr std::int32_t Modulus = 2147483647;

    explicit SubtractiveRandom(std::int32_t seed);

    // The next raw value, in [0, Modulus).
    [[nodiscard]] std::int32_t NextRaw();
    // A value in [minValue, maxValue): minValue + the fraction raw / Modulus of the range, truncated.
    // maxValue must not be below minValue.
    [[nodiscard]] int Next(int minValue, int maxValue);

private:
    std::array<std::int32_t, 56> _table{};
    int _p = 0;
    int _q = 21;
};

}  // namespace brevok::App::DailyOperations
