// An app-level action (notifications, language, issue reports, version changes).
#pragma once

#include <string>

#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace Dravik::Analytics {

class AppActionAnalyticsEventData final : public BaseAnalyticsEventData {
public:
    AppActionAnalyticsEventData() = default;
    AppActionAnalyticsEventData(std::string id, std::string action)
        : Id(std::move(id)), Action(std::move(action)) {}

    void GetData(AnalyticsParameters& data) const override;

    std::string Id;
    std::string Action;
};

}  // namespace Dravik::Analytics
