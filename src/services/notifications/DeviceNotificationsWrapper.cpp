/*
 * Turns the game's calls into manager calls and the manager's reports into events, converting
 * times, ids and records on the way. Initialize launches a routine that waits for the manager,
 * raises Initialized and then asks for a responded notification, whose answer a second routine
 * awaits. Both routines run detached and share one cancellation source, which Dispose and the
 * destructor cancel. Public methods check IsSupport or IsInitialized before they reach the
 * manager, because the pointer may be null.
 */
#include "services/notifications/DeviceNotificationsWrapper.h"

#include <chrono>
#include <exception>
#include <memory>

#include "platform/async/FrameAwaitables.h"
#include "platform/core/Log.h"
#include "platform/notifications/Notifications.h"

namespace Dravik::Notifications {
namespace {

constexpr const char* ClassName = "DeviceNotificationsWrapper";

// Converts to UTC first, then counts ticks from the Unix epoch. A time one second past the epoch
// leaves TicksPerSecond ticks, which the cast turns into one second in the device clock's unit. If
// that unit is coarser than a tick, the remainder is cut off.
platform::NotificationTime ToDeviceTime(const app::DateTime& time) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, app::DateTime::TicksPerSecond>>;
    const Ticks sinceEpoch(time.ToUniversalTime().Ticks() - app::DateTime::UnixEpochTicks);
    return platform::NotificationTime(
        std::chrono::duration_cast<platform::NotificationTime::duration>(sinceEpoch));
}

}  // namespace

DeviceNotificationsWrapper::DeviceNotificationsWrapper(platform::LocalNotificationsManager* manager)
    : _manager(manager) {
    if (_manager == nullptr) {
        return;
    }
    // Both handlers capture this, so the subscriptions must not outlive the wrapper; Dispose drops
    // them.
    _subscriptions.Add(
        _manager->NotificationDelivered, [this](const platform::LocalNotification& notification) {
            LocalNotificationDelivered.Invoke(notification.id, ToNotificationData(notification));
        });
    _subscriptions.Add(_manager->NotificationExpired,
                       [this](const platform::LocalNotification& notification) {
                           LocalNotificationExpired.Invoke(notification.id, ToNotificationData(notification));
                       });
}

// Covers destruction without a prior Dispose: the detached routines use members of this object.
DeviceNotificationsWrapper::~DeviceNotificationsWrapper() {
    _lifetime.Cancel();
}

void DeviceNotificationsWrapper::Dispose() {
    _subscriptions.Clear();
    _lifetime.Cancel();
}

bool DeviceNotificationsWrapper::IsSupport() const {
    return _manager != nullptr;
}

bool DeviceNotificationsWrapper::IsInitialized() const {
    // The order matters: IsSupport shields the call from a null manager.
    return IsSupport() && _manager->IsInitialized();
}

void DeviceNotificationsWrapper::Initialize() {
    // A second start while one runs would report the service ready twice.
    if (!IsSupport() || _starting) {
        return;
    }
    // Set before the routine is launched, since the routine clears it. Setting it afterwards could
    // overwrite the reset of a routine that finished at once, and later starts would be ignored.
    _starting = true;
    InitializeRoutine(_lifetime.Token()).Forget();
}

platform::Task<> DeviceNotificationsWrapper::InitializeRoutine(platform::CancellationToken token) {
    _manager->Initialize();
    co_await platform::WaitUntil([manager = _manager] { return manager->IsInitialized(); }, token);
    // Cleared before the event, so handlers of Initialized already see the start as over. The
    // responded check comes after the event, so listeners hear Initialized before any
    // NotificationResponded.
    _starting = false;
    Initialized.Invoke();
    CheckIfNotificationResponded();
}

// Copies the data into a pending notification and schedules it. A standard exception thrown on the
// way is logged and becomes an empty result, so callers test the returned id instead of catching.
std::optional<int> DeviceNotificationsWrapper::SendNotification(std::optional<int> id,
                                                                app::DateTime deliveryTime,
                                                                const NotificationData& data) {
    if (!IsSupport()) {
        return std::nullopt;
    }
    try {
        platform::PendingNotification pending;
        // NoId stands for "choose one", so the id returned below can differ from the one passed
        // in.
        pending.notification.id = id.value_or(platform::LocalNotification::NoId);
        pending.notification.title = data.title;
        pending.notification.text = data.body;
        pending.notification.data = data.rawData;
        if (data.badgeNumber.has_value()) {
            pending.notification.badge = *data.badgeNumber;
        }
        pending.notification.smallIcon = data.smallIcon;
        pending.notification.largeIcon = data.largeIcon;
        pending.deliveryTime = ToDeviceTime(deliveryTime);
        pending.reschedule = data.reschedule;
        return _manager->Schedule(std::move(pending)).notification.id;
    } catch (const std::exception& error) {
        platform::Log::Error(ClassName, "SendNotification", error.what());
        platform::Log::Exception(error);
        return std::nullopt;
    }
}

void DeviceNotificationsWrapper::CancelScheduledNotifications(int id) {
    if (IsSupport()) {
        _manager->CancelScheduled(id);
    }
}

void DeviceNotificationsWrapper::CancelAllScheduledNotifications() {
    if (IsSupport()) {
        _manager->CancelAllScheduled();
    }
}

void DeviceNotificationsWrapper::CancelDeliveredNotification(int id) {
    if (IsSupport()) {
        _manager->Dismiss(id);
    }
}

void DeviceNotificationsWrapper::CancelAllDeliveredNotifications() {
    if (IsSupport()) {
        _manager->DismissAll();
    }
}

// Needs an initialised manager, not merely a present one. An earlier call is dropped rather than
// queued; the start routine makes its own call once the manager is ready.
void DeviceNotificationsWrapper::CheckIfNotificationResponded() {
    if (IsInitialized()) {
        RespondedRoutine(_lifetime.Token()).Forget();
    }
}

platform::Task<> DeviceNotificationsWrapper::RespondedRoutine(platform::CancellationToken token) {
    // This shared pointer lives in the coroutine frame and keeps the query alive across the wait,
    // which the plain pointer below relies on.
    const std::shared_ptr<const platform::RespondedNotificationQuery> query =
        _manager->QueryLastRespondedNotification();
    // The predicate holds a plain pointer: g++ mishandles a co_await temporary that owns a shared_ptr.
    const platform::RespondedNotificationQuery* answer = query.get();
    co_await platform::WaitUntil(
        [answer] { return answer->state != platform::RespondedNotificationState::Pending; }, token);
    // The wait ends on any state other than Pending, so an answer without a notification also
    // arrives here and raises no event.
    if (query->state != platform::RespondedNotificationState::HaveRespondedNotification) {
        co_return;
    }
    platform::Log::Info(ClassName, "CheckIfNotificationResponded", query->notification.title);
    NotificationResponded.Invoke(query->notification.id, ToNotificationData(query->notification));
}

void DeviceNotificationsWrapper::OpenApplicationSettings() {
    if (IsSupport()) {
        _manager->OpenNotificationSettings();
    }
}

// A round trip need not compare equal: data sent with reschedule false and no badge comes back
// with reschedule true and a badge value.
NotificationData DeviceNotificationsWrapper::ToNotificationData(
    const platform::LocalNotification& notification) {
    NotificationData data;
    data.title = notification.title;
    data.body = notification.text;
    data.rawData = notification.data;
    data.badgeNumber = notification.badge;
    data.smallIcon = notification.smallIcon;
    data.largeIcon = notification.largeIcon;
    data.reschedule = true;
    return data;
}

}  // namespace Dravik::Notifications
