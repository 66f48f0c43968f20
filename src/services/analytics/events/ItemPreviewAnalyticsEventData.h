// An item the player looked at.
#pragma once

#include <string>

#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace Dravik::Analytics {

class ItemPreviewAnalyticsEventData final : public BaseAnalyticsEventData {
public:
    ItemPreviewAnalyticsEventData() = default;
    // Takes the strings by value and moves them in, so a temporary is not copied a second time.
    ItemPreviewAnalyticsEventData(std::string id, std::string type, std::string placement)
        : Id(std::move(id)), Type(std::move(type)), Placement(std::move(placement)) {}

    // Writes "id" and "type", then "placement" only when there is one.
    void GetData(AnalyticsParameters& data) const override;

    std::string Id;
    std::string Type;
    std::string Placement;
};

}  // namespace Dravik::Analytics
