// A skin the player unlocked and what it cost.
#pragma once

#include <string>

#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace Dravik::Analytics {

class SkinUnlockAnalyticsEventData final : public BaseAnalyticsEventData {
public:
    SkinUnlockAnalyticsEventData() = default;
    // id is the skin's pretty id; skinType the name of its type member ("Leader").
    SkinUnlockAnalyticsEventData(std::string id, std::string skinType, int cost, std::string costType,
                                 std::string placement)
        : Id(std::move(id)),
          SkinType(std::move(skinType)),
          Cost(cost),
          CostType(std::move(costType)),
          Placement(std::move(placement)) {}

    // Writes "skin_name" (the id), "skin_type" and "cost_type" in lower case, "cost", and
    // "placement" when not empty.
    void GetData(AnalyticsParameters& data) const override;

    std::string Id;
    std::string SkinType;
    int Cost = 0;
    std::string CostType;
    std::string Placement;
};

}  // namespace Dravik::Analytics
