// What the planner puts into a notification's raw data: the type of the group that produced it,
// as the JSON text {"Type": "..."}. A plain value.
#pragma once

#include <string>
#include <string_view>

#include "services/notifications/NotificationData.h"

namespace Dravik::Notifications {

struct GameNotificationRawData {
    std::string Type;

    [[nodiscard]] std::string ToJson() const;

    // False for an empty text; false with an error logged for a text that is not a JSON object
    // whose "Type" (when present) is a text. A missing "Type" reads as empty.
    static bool TryGetRawData(std::string_view json, GameNotificationRawData& out);
    static bool TryGetRawData(const NotificationData& data, GameNotificationRawData& out) {
        return TryGetRawData(data.rawData, out);
    }
};

}  // namespace Dravik::Notifications
