/*
 * Writes the fields of the two tutorial records into the analytics parameters under their event
 * keys.
 */
#include "menu/tutorials/TutorialAnalyticEventData.h"

#include "services/analytics/core/AnalyticsParameters.h"

namespace Dravik::Tutorials::Analytics {

void TutorialAnalyticEventData::GetData(Dravik::Analytics::AnalyticsParameters& data) const {
    data.Set(AnalyticsKeys::ID, Id);
    data.Set(AnalyticsKeys::STEP, Step);
    data.Set(AnalyticsKeys::TIME, Time);
    data.Set(AnalyticsKeys::ACTION, Action);
}

void TutorialStepAnalyticEventData::GetData(Dravik::Analytics::AnalyticsParameters& data) const {
    // Index and id are joined into one text: _stepIndex 2 with _stepId "tap" gives "2_tap".
    data.Set("step_name", std::to_string(_stepIndex) + "_" + _stepId);
}

}  // namespace Dravik::Tutorials::Analytics
