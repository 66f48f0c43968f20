// Evaluates a continuation formula at a level from the last known (level, value) pair. Stateless;
// any thread.
#pragma once

#include "battle/balance/ExtrapolationData.h"

namespace brevok::Gameplays {

class ExtrapolationsCalculator {
public:
    // The formula's value at level; an unknown kind gives 0.
    [[nodiscard]] static float Evaluate(const ExtrapolationData& data, float lastValue, int lastLevel,
                                        int level);
};

}  // namespace brevok::Gameplays
