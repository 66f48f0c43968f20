/*
 * Writes one UI-flow record into the event parameters: id and action are set even when empty, type
 * and placement only when they hold text.
 */
#include "services/analytics/events/UIFlowAnalyticsEventData.h"

namespace Dravik::Analytics {

void UIFlowAnalyticsEventData::GetData(AnalyticsParameters& data) const {
    data.Set("id", _id);
    data.Set("action", _action);
    if (!_type.empty()) {
        data.Set("type", _type);
    }
    if (!_placement.empty()) {
        data.Set("placement", _placement);
    }
}

}  // namespace Dravik::Analytics
