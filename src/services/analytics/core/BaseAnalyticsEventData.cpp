/*
 * Renders a record by letting it fill a temporary dictionary, so a name written twice shows once,
 * with its last value.
 */
#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace Dravik::Analytics {

std::string BaseAnalyticsEventData::ToString() const {
    AnalyticsParameters data;
    GetData(data);
    std::string text;
    for (const auto& entry : data) {
        text += '\t';
        text += entry.name;
        text += ": ";
        AppendText(text, entry.value);
        text += '\n';
    }
    return text;
}

}  // namespace Dravik::Analytics
