// The one float-to-int truncation of the battle. Casting an infinity, a NaN or a value outside the
// int range is undefined in C++; the battle's numbers want the result the game has always shown
// for those (a limit of +infinity reads as the smallest int), so every such cast goes through here.
#pragma once

#include <cmath>
#include <limits>

namespace brevok::Gameplays {

// value truncated toward zero; the smallest int for NaN, for either infinity and for any value
// whose truncation does not fit an int.
[[nodiscard]] constexpr int TruncateToInt(float value) {
    constexpr double low = static_cast<double>(std::numeric_limits<int>::min());
    constexpr double high = static_cast<double>(std::numeric_limits<int>::max());
    const double wide = static_cast<double>(value);
    // NaN fails both comparisons and lands in the fallback.
    if (!(wide > low - 1.0 && wide < high + 1.0)) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(wide);
}

}  // namespace brevok::Gameplays
