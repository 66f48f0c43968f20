// One step of the UI flow (a click, a popup or a node entered or left).
#pragma once

#include <string>

#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace Dravik::Analytics {

class UIFlowAnalyticsEventData final : public BaseAnalyticsEventData {
public:
    UIFlowAnalyticsEventData(std::string id, std::string action, std::string type, std::string placement)
        : _id(std::move(id)), _action(std::move(action)), _type(std::move(type)), _placement(std::move(placement)) {}

    void GetData(AnalyticsParameters& data) const override;

private:
    std::string _id;
    std::string _action;
    std::string _type;
    std::string _placement;
};

}  // namespace Dravik::Analytics
