// The tester flag as a common parameter: "is_tester" = "true" or "false".
#pragma once

#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace Dravik::Analytics {

class IdentifierAnalyticsEventData final : public BaseAnalyticsEventData {
public:
    explicit IdentifierAnalyticsEventData(bool isTester) : _isTester(isTester) {}
    void GetData(AnalyticsParameters& data) const override;
    void SetIsTester(bool isTester) { _isTester = isTester; }

private:
    bool _isTester = false;
};

}  // namespace Dravik::Analytics
