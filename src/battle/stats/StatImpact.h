// One stat modifier: which stat, how it acts and by how much. A value type; the holder keeps a copy
// to remove it later, and removal matches by equality.
#pragma once

#include "app/types/EUpgradeType.h"
#include "battle/core/Approximately.h"
#include "battle/stats/EOperationType.h"

namespace brevok::Gameplays {

struct StatImpact {
    app::EUpgradeType UpgradeType = app::EUpgradeType::None;
    EOperationType OperationType = EOperationType::SUM;
    float Value = 0.0f;

    // Both kinds match and the values are approximately equal.
    friend bool operator==(const StatImpact& a, const StatImpact& b) {
        return a.UpgradeType == b.UpgradeType && a.OperationType == b.OperationType &&
               Approximately(a.Value, b.Value);
    }
};

}  // namespace brevok::Gameplays
