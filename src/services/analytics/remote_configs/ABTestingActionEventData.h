// An entry into or exit from an A/B test group: "ab_group_name" = test + ":" + group, and "action"
// ("valid", "remove", "add") when not empty.
#pragma once

#include "app/ab_tests/ABTestingAnalyticsEventData.h"
#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace Dravik::Analytics {

class ABTestingActionEventData final : public BaseAnalyticsEventData {
public:
    explicit ABTestingActionEventData(const ABTesting::ABTestingAnalyticsEventData& data) : _data(data) {}

    void GetData(AnalyticsParameters& data) const override {
        data.Set("ab_group_name", _data.GroupText());
        if (!_data.Action.empty()) {
            data.Set("action", _data.Action);
        }
    }

private:
    const ABTesting::ABTestingAnalyticsEventData& _data;
};

}  // namespace Dravik::Analytics
