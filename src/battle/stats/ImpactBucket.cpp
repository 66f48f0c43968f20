#include "battle/stats/ImpactBucket.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace brevok::Gameplays {

namespace {

void CheckOperation(EOperationType type) {
    switch (type) {
        case EOperationType::SUM:
        case EOperationType::MULTIPLY_BASE:
        case EOperationType::MULTIPLY_CUMULATIVE:
            return;
    }
    throw std::out_of_range("operationType: " + std::to_string(static_cast<int>(type)));
}

}  // namespace

void ImpactBucket::Add(const StatImpact& impact) {
    CheckOperation(impact.OperationType);
    for (ImpactKey& key : _activeImpacts) {
        if (key.operationType == impact.OperationType && Approximately(key.value, impact.Value)) {
            ++key.count;
            Recompute();
            return;
        }
    }
    ImpactKey added{impact.OperationType, impact.Value, 1};
    auto at = std::lower_bound(
        _activeImpacts.begin(), _activeImpacts.end(), added, [](const ImpactKey& a, const ImpactKey& b) {
            return a.operationType != b.operationType ? a.operationType < b.operationType : a.value < b.value;
        });
    _activeImpacts.insert(at, added);
    Recompute();
}

bool ImpactBucket::Remove(const StatImpact& impact) {
    CheckOperation(impact.OperationType);
    for (auto it = _activeImpacts.begin(); it != _activeImpacts.end(); ++it) {
        if (it->operationType == impact.OperationType && Approximately(it->value, impact.Value)) {
            if (--it->count <= 0) {
                _activeImpacts.erase(it);
            }
            Recompute();
            return true;
        }
    }
    return false;
}

void ImpactBucket::Recompute() {
    _sum = 0.0f;
    _multiplyBase = 1.0f;
    _multiplyCumulative = 1.0f;
    for (const ImpactKey& key : _activeImpacts) {
        for (int i = 0; i < key.count; ++i) {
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
}

}  // namespace brevok::Gameplays
