/*
 * Folds a stat's live impacts into three terms that Apply then uses without seeing the impacts
 * again. Recompute starts from the identity each time, so the caller must pass the stat's whole
 * current set of impacts, not just the change.
 */
#include "battle/stats/ImpactBucket.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace brevok::Gameplays {

void ImpactBucket::CheckOperation(EOperationType type) {
    switch (type) {
        case EOperationType::SUM:
        case EOperationType::MULTIPLY_BASE:
        case EOperationType::MULTIPLY_CUMULATIVE:
            return;
    }
    throw std::out_of_range("operationType: " + std::to_string(static_cast<int>(type)));
}

void ImpactBucket::Recompute(std::span<ImpactKey> keys) {
    // Float sums and products can depend on order, so a fixed order keeps results repeatable. With
    // SUM 5, MULTIPLY_BASE 2 and MULTIPLY_CUMULATIVE 1.5, Apply(10) gives (10 x 2 + 5) x 1.5 =
    // 37.5.
    std::sort(keys.begin(), keys.end(), [](const ImpactKey& a, const ImpactKey& b) {
        return a.operationType != b.operationType ? a.operationType < b.operationType : a.value < b.value;
    });
    _sum = 0.0f;
    _multiplyBase = 1.0f;
    _multiplyCumulative = 1.0f;
    for (const ImpactKey& key : keys) {
        switch (key.operationType) {
            case EOperationType::SUM:
                _sum += key.value;
                break;
            case EOperationType::MULTIPLY_BASE:
                _multiplyBase *= key.value;
                break;
            case EOperationType::MULTIPLY_CUMULATIVE:
                _multiplyCumulative *= key.value;
                break;
        }
    }
}

}  // namespace brevok::Gameplays
