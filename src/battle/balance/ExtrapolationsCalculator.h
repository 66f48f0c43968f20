// Evaluates a continuation formula at a level from the last known (level, value) pair. Stateless;
// any thread.
#pragma once

#include "battle/balance/ExtrapolationData.h"

namespace brevok::Gameplays {

class ExtrapolationsCalculator {
public:
    // The formula's value at level; an unknown kind gives 0. Level gaps are taken in 64 bits and the
    // result is always finite and within +-GainBalances::MaxValue (a formula that gives no number,
    // such as a logarithm of a negative, gives lastValue).
    [[nodiscard]] static float Evaluate(const ExtrapolationData& data, float lastValue, int lastLevel,
                                        int level);
    // value clamped to +-GainBalances::MaxValue; fallback (itself clamped) where value is not a number.
    [[nodiscard]] static float Bounded(double value, float fallback);

private:
    [[nodiscard]] static float Narrow(double value);
};

}  // namespace brevok::Gameplays
