// An item the player received and what it cost; cost types are written in lower case.
#pragma once

#include <string>

#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace Dravik::Analytics {

class ItemReceiveAnalyticsEventData final : public BaseAnalyticsEventData {
public:
    ItemReceiveAnalyticsEventData() = default;
    ItemReceiveAnalyticsEventData(std::string id, std::string type, std::string placement, int cost, std::string costType, int amount)
        : Id(std::move(id)), Type(std::move(type)), Placement(std::move(placement)), Cost(cost), CostType(std::move(costType)), Amount(amount) {}

    void GetData(AnalyticsParameters& data) const override;

    std::string Id;
    std::string Type;
    std::string Placement;
    int Cost = 0;
    std::string CostType;
    int Amount = 0;
};

}  // namespace Dravik::Analytics
