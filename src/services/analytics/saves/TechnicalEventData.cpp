/*
 * Copies the step record's two fields into the parameter set under fixed names.
 */
#include "services/analytics/saves/TechnicalEventData.h"

namespace Dravik::Analytics {

void TechnicalEventData::GetData(AnalyticsParameters& data) const {
    data.Set("step_name", StepName);
    data.Set("first_start", FirstStart);
}

}  // namespace Dravik::Analytics
