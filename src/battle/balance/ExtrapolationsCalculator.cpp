#include "battle/balance/ExtrapolationsCalculator.h"

#include <cmath>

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
    switch (data.ExtrapolationType) {
        case EExtrapolationType::NONE:
            return lastValue;
        case EExtrapolationType::LINEAR:
            return lastValue + a * static_cast<float>(level - lastLevel);
        case EExtrapolationType::EXP:
            return lastValue *
                   static_cast<float>(std::pow(static_cast<double>(1.0f + a),
                                               static_cast<double>(static_cast<float>(lastLevel - level))));
        case EExtrapolationType::POWER_LAW: {
            const float ratio = (c + static_cast<float>(level)) / (c + static_cast<float>(lastLevel));
            return a * lastValue *
                   static_cast<float>(std::pow(static_cast<double>(ratio), static_cast<double>(b)));
        }
        case EExtrapolationType::LOG:
            return a * static_cast<float>(std::log(static_cast<double>(b * static_cast<float>(level) + c))) +
                   lastValue -
                   static_cast<float>(std::log(static_cast<double>(b * static_cast<float>(lastLevel) + c)));
        case EExtrapolationType::STEP:
            return lastValue + std::floor(static_cast<float>(level - lastLevel) / a) * b;
    }
    return 0.0f;
}

}  // namespace brevok::Gameplays
