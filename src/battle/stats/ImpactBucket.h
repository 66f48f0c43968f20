// The accumulated effect of every impact on one stat of one owner or target:
// (v x multiplyBase + sum) x multiplyCumulative.
//
// Identical impacts are counted per key (operation, approximately equal value), and the three
// terms are recomputed from the counted keys after every change instead of dividing a removed
// multiplier back out: a x0 impact removed again leaves exactly x1 (no NaN), no rounding residue
// builds up over a battle, and the result does not depend on the order impacts came in.
#pragma once

#include <map>
#include <vector>

#include "app/types/EUpgradeType.h"
#include "battle/stats/StatImpact.h"

namespace brevok::Gameplays {

class ImpactBucket {
public:
    // Counts the impact and recomputes; an equal impact already counted takes effect again.
    // Throws std::out_of_range naming "operationType" for an unknown operation.
    void Add(const StatImpact& impact);
    // Uncounts one occurrence and recomputes; false (nothing changes) when none is counted.
    bool Remove(const StatImpact& impact);

    [[nodiscard]] float Apply(float value) const {
        return (value * _multiplyBase + _sum) * _multiplyCumulative;
    }
    [[nodiscard]] bool IsEmpty() const { return _activeImpacts.empty(); }

private:
    struct ImpactKey {
        EOperationType operationType;
        float value;
        int count;
    };

    void Recompute();

    float _sum = 0.0f;
    float _multiplyBase = 1.0f;
    float _multiplyCumulative = 1.0f;
    // Kept sorted by (operation, value) so the products are taken in one order.
    std::vector<ImpactKey> _activeImpacts;
};

// The buckets of one owner or target, by stat.
using ImpactBuckets = std::map<app::EUpgradeType, ImpactBucket>;

}  // namespace brevok::Gameplays
