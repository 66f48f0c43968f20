// The stand-in's file of the notifications the device keeps between runs: the next id it hands
// out, the pending notifications and the delivered ones not yet dismissed.
//
//   {"nextId": 3,
//    "pending": [{"id": 2, "title": "...", "text": "...", "data": "...", "badge": -1, "smallIcon": "",
//                 "largeIcon": "", "deliveryUnixMs": 1767207600000, "time": "2026-12-31T19:00:00+0000",
//                 "reschedule": true}],
//    "delivered": [...]}
//
// "time" is for people reading the file; "deliveryUnixMs" is what is read back. Written whole to a
// temporary file and renamed over the old one, so a run killed mid-write leaves the previous file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/notifications/LocalNotification.h"

namespace platform::detail {

struct PendingNotificationsRecord {
    int nextId = 1;
    std::vector<PendingNotification> pending;
    std::vector<PendingNotification> delivered;
};

// Reads the file into out. A missing file leaves out empty and is no failure; a file that does not
// parse is logged and read as empty, and an entry without a whole-number id and delivery time is
// logged and skipped (false in both cases).
bool TryReadPendingNotifications(const std::filesystem::path& path, PendingNotificationsRecord& out);
// False (nothing replaced) when the file cannot be written.
bool WritePendingNotifications(const std::filesystem::path& path, const PendingNotificationsRecord& record);

// "2026-12-31T19:00:00+0100": the moment in the device's zone.
std::string LocalTimeText(NotificationTime time);
// Milliseconds since 1970-01-01 UTC.
long long UnixMilliseconds(NotificationTime time);

}  // namespace platform::detail
