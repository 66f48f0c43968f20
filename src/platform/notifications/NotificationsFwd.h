/*
 * Declares the notification types so that headers can name them without their definitions.
 */
#pragma once
namespace platform {
struct LocalNotification;
struct PendingNotification;
struct RespondedNotificationQuery;
enum class RespondedNotificationState;
struct LocalNotificationsOptions;
class LocalNotificationsManager;
}  // namespace platform
