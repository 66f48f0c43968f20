// The one door between the game and the device's local notifications: remembers whether
// notifications were ever activated, starts the device service once activated, and schedules,
// cancels and dismisses notifications through the bound wrapper (which may be absent: then every
// operation is a no-op apart from its log line and SendNotification returns no id).
//
// Owned by the container (NotificationsAssetInstaller). Main thread only.
#pragma once

#include <optional>
#include <string_view>

#include "app/time/DateTime.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "services/notifications/INotificationsWrapper.h"
#include "services/notifications/NotificationData.h"
#include "services/notifications/NotificationsConfig.h"
#include "services/notifications/NotificationsDataProvider.h"

namespace Dravik::Notifications {

class NotificationsController final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject =
        platform::di::Inject<NotificationsConfig&, NotificationsDataProvider&, INotificationsWrapper*>;
    NotificationsController(NotificationsConfig& config, NotificationsDataProvider& data,
                            INotificationsWrapper* wrapper);
    NotificationsController(const NotificationsController&) = delete;
    NotificationsController& operator=(const NotificationsController&) = delete;

    // Subscribes to the wrapper; starts the device service when notifications were activated before.
    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool IsSupport() const;
    [[nodiscard]] bool IsInitialized() const;
    [[nodiscard]] bool IsLogsEnabled() const { return _isLogsEnabled; }
    void SetIsLogsEnabled(bool enabled) { _isLogsEnabled = enabled; }

    // Stores "notifications_activated" with an immediate save; then Initialize() when asked.
    void Activate(bool initialize);
    // Starts the device service when supported; only a warning when already initialised. (The
    // container's Initialize hook is taken, hence the name.)
    void InitializeService();
    // No id when not initialised or not supported.
    std::optional<int> SendNotification(std::optional<int> id, app::DateTime deliveryTime,
                                        const NotificationData& data);
    void CancelScheduledNotifications(int id);
    void CancelAllScheduledNotifications();
    void CancelDeliveredNotification(int id);
    void CancelAllDeliveredNotifications();
    void CheckIfNotificationResponded();
    void OpenApplicationSettings();

    platform::Event<> Initialized;
    platform::Event<std::optional<int>, NotificationData> NotificationResponded;
    platform::Event<std::optional<int>, NotificationData> LocalNotificationDelivered;
    platform::Event<std::optional<int>, NotificationData> LocalNotificationExpired;

private:
    NotificationsDataProvider& _data;
    INotificationsWrapper* _wrapper = nullptr;
    bool _isLogsEnabled = false;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace Dravik::Notifications
