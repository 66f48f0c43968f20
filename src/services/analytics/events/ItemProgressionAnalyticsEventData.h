// An item that went up a level and what it cost; id and cost type in lower case.
#pragma once

#include <string>

#include "app/types/ECostType.h"
#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace Dravik::Analytics {

class ItemProgressionAnalyticsEventData final : public BaseAnalyticsEventData {
public:
    ItemProgressionAnalyticsEventData() = default;
    ItemProgressionAnalyticsEventData(std::string id, std::string type, int level, std::string costType,
                                      int cost, std::string placement)
        : Id(std::move(id)),
          Type(std::move(type)),
          Level(level),
          CostType(std::move(costType)),
          Cost(cost),
          Placement(std::move(placement)) {}
    // The cost kind is kept as its member name; GetData writes it in lower case.
    ItemProgressionAnalyticsEventData(std::string id, std::string type, int level, app::ECostType costType,
                                      int cost, std::string placement)
        : ItemProgressionAnalyticsEventData(std::move(id), std::move(type), level,
                                            app::CostTypeExtensions::MemberName(costType), cost,
                                            std::move(placement)) {}

    void GetData(AnalyticsParameters& data) const override;

    std::string Id;
    std::string Type;
    int Level = 0;
    std::string CostType;
    int Cost = 0;
    std::string Placement;
};

}  // namespace Dravik::Analytics
