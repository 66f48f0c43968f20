/*
 * Fills slots 1 to 55 of the table from the seed, then walks two cursors round them, writing each
 * difference back over the slot it came from. Next scales one such value to a range. Changing the
 * order of any step changes the sequences that seeds give.
 */
#include "daily/operations/roll/SubtractiveRandom.h"

#include <cstdlib>
#include <limits>

namespace brevok::App::DailyOperations {
namespace {

constexpr std::int32_t Seed = 161803398;

// 32-bit subtraction that wraps like the reference form instead of overflowing.
std::int32_t WrappingSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    // std::abs of the lowest int32 would overflow, so Modulus stands in for it. A seed and its
    // negative give the same sequence.
    const std::int32_t subtraction =
        seed == std::numeric_limits<std::int32_t>::min() ? Modulus : std::abs(seed);
    std::int32_t mj = WrappingSub(Seed, subtraction);
    _table[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so ii visits each slot from 1 to 54 once: 21, 42, 8 and so
        // on. Slot 0 stays unused.
        const int ii = (21 * i) % 55;
        _table[ii] = mk;
        mk = WrappingSub(mj, mk);
        if (mk < 0) {
            mk = static_cast<std::int32_t>(static_cast<std::uint32_t>(mk) +
                                           static_cast<std::uint32_t>(Modulus));
        }
        mj = _table[ii];
    }
    // Four mixing passes work in place, so later slots use values already changed in the same
    // pass: i = 25 reads the new slot 1.
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            _table[i] = WrappingSub(_table[i], _table[1 + (i + 30) % 55]);
            if (_table[i] < 0) {
                _table[i] = static_cast<std::int32_t>(static_cast<std::uint32_t>(_table[i]) +
                                                      static_cast<std::uint32_t>(Modulus));
            }
        }
    }
    _p = 0;
    _q = 21;
}

std::int32_t SubtractiveRandom::NextRaw() {
    if (++_p >= 56) {
        _p = 1;
    }
    if (++_q >= 56) {
        _q = 1;
    }
    std::int32_t value = WrappingSub(_table[_p], _table[_q]);
    // Keeps the value below Modulus, so the fraction in Next stays below 1.
    if (value == Modulus) {
        --value;
    }
    if (value < 0) {
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value) +
                                          static_cast<std::uint32_t>(Modulus));
    }
    _table[_p] = value;
    return value;
}

int SubtractiveRandom::Next(int minValue, int maxValue) {
    // Subtracted as doubles, since the difference of two ints may not fit an int.
    const double range = static_cast<double>(maxValue) - static_cast<double>(minValue);
    const double sample = static_cast<double>(NextRaw()) * (1.0 / Modulus);
    // For 0 to 4, a raw value of 1073741824 is a fraction just over 0.5 and gives 2.
    return static_cast<int>(static_cast<long long>(sample * range) + minValue);
}

}  // namespace brevok::App::DailyOperations
