// The device side of local notifications, as NotificationsController talks to it. Ids are the
// device's; an id without a value asks the device to choose one.
#pragma once

#include <optional>

#include "app/time/DateTime.h"
#include "platform/core/Event.h"
#include "services/notifications/NotificationData.h"

namespace Dravik::Notifications {

class INotificationsWrapper {
public:
    virtual ~INotificationsWrapper() = default;

    // The device service is ready.
    platform::Event<> Initialized;
    // The app was opened by tapping a notification.
    platform::Event<std::optional<int>, NotificationData> NotificationResponded;
    // A notification was delivered while the app runs.
    platform::Event<std::optional<int>, NotificationData> LocalNotificationDelivered;
    // A scheduled notification expired.
    platform::Event<std::optional<int>, NotificationData> LocalNotificationExpired;

    [[nodiscard]] virtual bool IsSupport() const = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    // Starts the device service; Initialized follows when it is ready.
    virtual void Initialize() = 0;
    // The id the device kept, or none when scheduling failed.
    virtual std::optional<int> SendNotification(std::optional<int> id, app::DateTime deliveryTime,
                                                const NotificationData& data) = 0;
    virtual void CancelScheduledNotifications(int id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    // Dismisses a notification already shown.
    virtual void CancelDeliveredNotification(int id) = 0;
    virtual void CancelAllDeliveredNotifications() = 0;
    // Asks the device which notification opened the app; NotificationResponded follows when one did.
    virtual void CheckIfNotificationResponded() = 0;
    // The device's notification settings page of this app.
    virtual void OpenApplicationSettings() = 0;
};

}  // namespace Dravik::Notifications
