// The accumulated effect of every live impact on one stat of one owner or target:
// (v x multiplyBase + sum) x multiplyCumulative.
//
// The three terms are recomputed from the live impacts after a change instead of dividing a removed
// multiplier back out: a x0 impact removed again leaves exactly x1 (no NaN), no rounding residue
// builds up over a battle, and the impacts are folded sorted by (operation, value), so the result
// does not depend on the order they came in.
#pragma once

#include <span>

#include "battle/stats/EOperationType.h"

namespace brevok::Gameplays {

// One live impact as the fold sees it.
struct ImpactKey {
    EOperationType operationType = EOperationType::SUM;
    float value = 0.0f;
};

class ImpactBucket {
public:
    // Throws std::out_of_range naming "operationType" for an unknown operation.
    static void CheckOperation(EOperationType type);

    // Sorts keys in place and folds them into the terms; no keys gives the identity.
    void Recompute(std::span<ImpactKey> keys);

    [[nodiscard]] float Apply(float value) const {
        return (value * _multiplyBase + _sum) * _multiplyCumulative;
    }

private:
    float _sum = 0.0f;
    float _multiplyBase = 1.0f;
    float _multiplyCumulative = 1.0f;
};

}  // namespace brevok::Gameplays
