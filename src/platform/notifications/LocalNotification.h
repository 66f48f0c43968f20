// The records of the device's local notifications: a notification, a pending (scheduled) one with
// its delivery time and reschedule flag, and the answer to "which notification opened the app".
// Plain values.
#pragma once

#include <chrono>
#include <string>

namespace platform {

// A moment on the device's wall clock.
using NotificationTime = std::chrono::system_clock::time_point;

struct LocalNotification {
    // The id the device keeps it under; below 0 (NoId) asks the device to choose one when scheduled.
    static constexpr int NoId = -1;
    // The badge of a notification that leaves the app icon's badge as it is.
    static constexpr int NoBadge = -1;

    int id = NoId;
    std::string title;
    std::string text;
    // Opaque to the device; handed back when the notification is delivered, expires or is tapped.
    std::string data;
    int badge = NoBadge;
    // Names of the icon resources on the device.
    std::string smallIcon;
    std::string largeIcon;

    friend bool operator==(const LocalNotification&, const LocalNotification&) = default;
};

struct PendingNotification {
    LocalNotification notification;
    NotificationTime deliveryTime{};
    // Kept across a restart of the device; a closed app keeps every pending notification anyway.
    bool reschedule = false;

    friend bool operator==(const PendingNotification&, const PendingNotification&) = default;
};

enum class RespondedNotificationState {
    Pending = 0,
    NoRespondedNotification = 1,
    HaveRespondedNotification = 2
};

// One answer to the responded-notification query; state stays Pending until the device answers.
struct RespondedNotificationQuery {
    RespondedNotificationState state = RespondedNotificationState::Pending;
    // The notification the user tapped to open the app, in HaveRespondedNotification.
    LocalNotification notification;
};

}  // namespace platform
