#include "battle/balance/ExtrapolationsCalculator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "battle/balance/GainBalances.h"

namespace brevok::Gameplays {

// These formulas are kept exactly as the shipped balance was tuned with them, quirks included:
// EXP raises to (lastLevel - level), so it shrinks past the last breakpoint; LOG multiplies only the
// first logarithm by A; POWER_LAW multiplies by A even at level == lastLevel. Saved data and sheets
// depend on these values, so do not "fix" them.
float ExtrapolationsCalculator::Evaluate(const ExtrapolationData& data, float lastValue, int lastLevel,
                                         int level) {
    const float a = data.A;
    const float b = data.B;
    const float c = data.C;
    // The level gap in 64 bits, so no subtraction of two ints can overflow.
    const float steps = static_cast<float>(std::int64_t{level} - std::int64_t{lastLevel});
    float result = 0.0f;
    switch (data.ExtrapolationType) {
        case EExtrapolationType::NONE:
            result = lastValue;
            break;
        case EExtrapolationType::LINEAR:
            result = lastValue + a * steps;
            break;
        case EExtrapolationType::EXP:
            result = lastValue * Narrow(std::pow(static_cast<double>(1.0f + a), static_cast<double>(-steps)));
            break;
        case EExtrapolationType::POWER_LAW: {
            const float ratio = (c + static_cast<float>(level)) / (c + static_cast<float>(lastLevel));
            result = a * lastValue * Narrow(std::pow(static_cast<double>(ratio), static_cast<double>(b)));
            break;
        }
        case EExtrapolationType::LOG:
            result = a * Narrow(std::log(static_cast<double>(b * static_cast<float>(level) + c))) +
                     lastValue - Narrow(std::log(static_cast<double>(b * static_cast<float>(lastLevel) + c)));
            break;
        case EExtrapolationType::STEP:
            result = lastValue + std::floor(steps / a) * b;
            break;
        default:
            return 0.0f;
    }
    return Bounded(result, lastValue);
}

float ExtrapolationsCalculator::Bounded(double value, float fallback) {
    constexpr double max = GainBalances::MaxValue;
    if (std::isnan(value)) {
        value = std::isnan(fallback) ? 0.0 : static_cast<double>(fallback);
    }
    return static_cast<float>(std::clamp(value, -max, max));
}

// A double past the float range would be undefined to narrow; it becomes the float infinity instead.
float ExtrapolationsCalculator::Narrow(double value) {
    constexpr double max = std::numeric_limits<float>::max();
    if (value > max) {
        return std::numeric_limits<float>::infinity();
    }
    if (value < -max) {
        return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

}  // namespace brevok::Gameplays
