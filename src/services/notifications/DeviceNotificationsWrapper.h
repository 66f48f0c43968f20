// The notifications wrapper on the platform's local-notifications manager: starts it, schedules,
// cancels and dismisses through it, asks it which notification opened the app and relays its
// delivered and expired reports as NotificationData. The manager takes icon names directly, so a
// notification's icons are set on it as they are.
//
// Without a manager (none bound) nothing is supported and every operation does nothing. The start
// and the responded query are awaited in tasks on the frame loop (Update phase); Dispose cancels
// them. Owned by the container (DeviceNotificationsModuleInstaller). Main thread only.
#pragma once

#include <optional>

#include "app/time/DateTime.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/notifications/NotificationsFwd.h"
#include "services/notifications/INotificationsWrapper.h"

namespace Dravik::Notifications {

class DeviceNotificationsWrapper final : public INotificationsWrapper, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<INotificationsWrapper>;
    using Inject = platform::di::Inject<platform::LocalNotificationsManager*>;
    // Subscribes to the manager's delivered and expired reports. (INotificationsWrapper::Initialize
    // starts the device service, so the container's Initialize hook cannot be used for this.)
    explicit DeviceNotificationsWrapper(platform::LocalNotificationsManager* manager);
    ~DeviceNotificationsWrapper() override;
    DeviceNotificationsWrapper(const DeviceNotificationsWrapper&) = delete;
    DeviceNotificationsWrapper& operator=(const DeviceNotificationsWrapper&) = delete;

    // Unsubscribes from the manager and cancels the start and the queries still waiting.
    void Dispose() override;

    [[nodiscard]] bool IsSupport() const override;
    [[nodiscard]] bool IsInitialized() const override;
    // Runs the manager's start to its end, then raises Initialized and checks for a responded
    // notification. A call while a start runs joins it.
    void Initialize() override;
    // The id the manager kept, or none when it refused the notification (logged) or is absent.
    std::optional<int> SendNotification(std::optional<int> id, app::DateTime deliveryTime,
                                        const NotificationData& data) override;
    void CancelScheduledNotifications(int id) override;
    void CancelAllScheduledNotifications() override;
    void CancelDeliveredNotification(int id) override;
    void CancelAllDeliveredNotifications() override;
    // When initialised, asks the manager; NotificationResponded follows when a notification opened the app.
    void CheckIfNotificationResponded() override;
    void OpenApplicationSettings() override;

    // The NotificationData a device notification carries back: badge always with a value, reschedule true.
    [[nodiscard]] static NotificationData ToNotificationData(const platform::LocalNotification& notification);

private:
    platform::Task<> InitializeRoutine(platform::CancellationToken token);
    platform::Task<> RespondedRoutine(platform::CancellationToken token);

    platform::LocalNotificationsManager* _manager = nullptr;
    platform::SubscriptionBag _subscriptions;
    platform::CancellationTokenSource _lifetime;
    bool _starting = false;
};

}  // namespace Dravik::Notifications
