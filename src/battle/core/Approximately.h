// The battle's float comparisons, one rule for every place that asks whether two values match.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace brevok::Gameplays {

// True when a and b differ by less than a millionth of the larger magnitude, or by less than
// eight times the smallest positive float near zero. NaN matches nothing.
[[nodiscard]] inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                                       std::numeric_limits<float>::denorm_min() * 8.0f);
}

}  // namespace brevok::Gameplays
