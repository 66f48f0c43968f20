// One local notification as the game hands it to the device and gets it back when it is delivered,
// expires or is tapped. rawData is opaque to the device: the game's planner puts a small JSON record
// there.
#pragma once

#include <optional>
#include <string>

namespace Dravik::Notifications {

struct NotificationData {
    std::string title;
    std::string body;
    std::string rawData;
    // Set on the device notification only when it has a value.
    std::optional<int> badgeNumber;
    std::string smallIcon;
    std::string largeIcon;
    bool reschedule = false;

    friend bool operator==(const NotificationData&, const NotificationData&) = default;
};

}  // namespace Dravik::Notifications
