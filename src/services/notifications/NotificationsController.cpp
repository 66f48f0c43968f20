/*
 * Forwards the game's requests to the wrapper and repeats the wrapper's events as its own, so game
 * code need not know the wrapper. Initialize subscribes first and then starts the service if the
 * stored flag is set; otherwise the start waits for Activate or InitializeService. Scheduling
 * requires an initialised service, while the other forwarded calls require only support.
 */
#include "services/notifications/NotificationsController.h"

#include <string>

#include <fmt/format.h>

#include "app/time/DateTimeExtensions.h"
#include "platform/core/Log.h"

namespace Dravik::Notifications {
namespace {

constexpr const char* ClassName = "NotificationsController";

// This controller's lines carry "[Class] text" rather than the usual "Class->Method: text".
void Log(std::string_view text) {
    platform::Log::Write(platform::LogLevel::Info, fmt::format("[{}] {}", ClassName, text));
}

void LogWarning(std::string_view text) {
    platform::Log::Write(platform::LogLevel::Warning, fmt::format("[{}] {}", ClassName, text));
}

// A missing id becomes empty text, so the log line shows id=''.
std::string IdText(std::optional<int> id) {
    return id.has_value() ? std::to_string(*id) : std::string();
}

// Pads each part with zeros, so 7:08:09 ends as 07-08-09. The time is printed as given, without
// the conversion to UTC that the device wrapper makes.
std::string DeliveryText(const app::DateTime& time) {
    return fmt::format("{:04}-{:02}-{:02}_{:02}-{:02}-{:02}", time.Year(), time.Month(), time.Day(),
                       time.Hour(), time.Minute(), time.Second());
}

}  // namespace

NotificationsController::NotificationsController(NotificationsConfig& config, NotificationsDataProvider& data,
                                                 INotificationsWrapper* wrapper)
    : _data(data), _wrapper(wrapper), _isLogsEnabled(config.IsLogsEnabled) {}

void NotificationsController::Initialize() {
    if (_wrapper != nullptr) {
        _subscriptions.Add(_wrapper->Initialized, [this] {
            // Listeners run before the delivered notifications are dismissed.
            Initialized.Invoke();
            CancelAllDeliveredNotifications();
        });
        _subscriptions.Add(
            _wrapper->NotificationResponded,
            [this](std::optional<int> id, NotificationData data) { NotificationResponded.Invoke(id, data); });
        _subscriptions.Add(_wrapper->LocalNotificationDelivered,
                           [this](std::optional<int> id, NotificationData data) {
                               LocalNotificationDelivered.Invoke(id, data);
                           });
        _subscriptions.Add(_wrapper->LocalNotificationExpired,
                           [this](std::optional<int> id, NotificationData data) {
                               LocalNotificationExpired.Invoke(id, data);
                           });
    }
    // Must stay after the subscriptions, or an Initialized raised during the start would be
    // missed.
    if (_data.IsNotificationsActivated()) {
        InitializeService();
    }
}

void NotificationsController::Dispose() {
    _subscriptions.Clear();
}

bool NotificationsController::IsSupport() const {
    return _wrapper != nullptr && _wrapper->IsSupport();
}

bool NotificationsController::IsInitialized() const {
    return IsSupport() && _wrapper->IsInitialized();
}

void NotificationsController::Activate(bool initialize) {
    // The flag is saved even when the service is unsupported or not started now, so the next
    // Initialize starts it without another Activate.
    _data.SetIsNotificationsActivated(true, true);
    if (initialize) {
        InitializeService();
    }
}

void NotificationsController::InitializeService() {
    // An unsupported device never counts as initialised, so it passes this check without a warning
    // and stops at the next one. A call during a running start goes through to the wrapper.
    if (IsInitialized()) {
        LogWarning("NotificationsController->Initialize->Already initialized");
        return;
    }
    if (IsSupport()) {
        _wrapper->Initialize();
    }
}

std::optional<int> NotificationsController::SendNotification(std::optional<int> id,
                                                             app::DateTime deliveryTime,
                                                             const NotificationData& data) {
    // Returns before the logging below, so a request made too early leaves no line even with logs
    // enabled.
    if (!IsInitialized()) {
        return std::nullopt;
    }
    const std::optional<int> result = _wrapper->SendNotification(id, deliveryTime, data);
    if (_isLogsEnabled) {
        const std::string line =
            fmt::format("SendNotification->id='{}' title='{}' body='{}' deliveryTime='{}'", IdText(result),
                        data.title, data.body, DeliveryText(deliveryTime));
        // A refused notification is logged as a warning with an empty id.
        if (result.has_value()) {
            Log(line);
        } else {
            LogWarning(line);
        }
    }
    return result;
}

void NotificationsController::CancelScheduledNotifications(int id) {
    if (IsSupport()) {
        _wrapper->CancelScheduledNotifications(id);
    }
    // Written even when nothing was cancelled, and regardless of _isLogsEnabled, which governs
    // only SendNotification. The other forwarding methods below log the same way.
    Log(fmt::format("CancelNotification->id='{}'", id));
}

void NotificationsController::CancelAllScheduledNotifications() {
    if (IsSupport()) {
        _wrapper->CancelAllScheduledNotifications();
    }
    Log("CancelAllScheduledNotifications");
}

void NotificationsController::CancelDeliveredNotification(int id) {
    if (IsSupport()) {
        _wrapper->CancelDeliveredNotification(id);
    }
    Log(fmt::format("DismissNotification->id='{}'", id));
}

void NotificationsController::CancelAllDeliveredNotifications() {
    if (IsSupport()) {
        _wrapper->CancelAllDeliveredNotifications();
    }
    Log("CancelAllDeliveredNotifications");
}

// The wrapper drops the request until it is initialised, so the log line does not prove that the
// device was asked.
void NotificationsController::CheckIfNotificationResponded() {
    if (IsSupport()) {
        _wrapper->CheckIfNotificationResponded();
    }
    Log("CheckIfNotificationResponded");
}

void NotificationsController::OpenApplicationSettings() {
    if (IsSupport()) {
        _wrapper->OpenApplicationSettings();
    }
    Log("OpenApplicationSettings");
}

}  // namespace Dravik::Notifications
