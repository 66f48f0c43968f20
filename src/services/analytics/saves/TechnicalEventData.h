// The record of the "technical" start-up event: which step ran and whether this is the first run
// after installation. Always the first record of its event.
#pragma once

#include <string>

#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace Dravik::Analytics {

class TechnicalEventData final : public BaseAnalyticsEventData {
public:
    TechnicalEventData(std::string stepName, bool firstStart) : StepName(std::move(stepName)), FirstStart(firstStart) {}

    // Writes "step_name" and "first_start".
    void GetData(AnalyticsParameters& data) const override;

    std::string StepName;
    bool FirstStart = false;
};

}  // namespace Dravik::Analytics
