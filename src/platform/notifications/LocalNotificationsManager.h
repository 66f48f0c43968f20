// The device's local-notifications service, played by a local stand-in that behaves like it from
// the caller's side. See Notifications.h for the rules it follows.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/loop/FrameLoop.h"
#include "platform/notifications/LocalNotification.h"

namespace platform {

namespace detail {
class NotificationsJournal;
}

struct LocalNotificationsOptions {
    // The data folder: the pending file and the journal live there; empty keeps nothing.
    std::filesystem::path folder;
    // Real seconds from Initialize to the service being ready.
    double initializeDelaySeconds = 0.5;
    // Real seconds from a responded-notification query to its answer.
    double queryDelaySeconds = 0.2;
    // Real seconds between two looks for notifications whose time has come.
    double checkIntervalSeconds = 1.0;
    // A notification whose time came longer ago than this when it is looked at has expired.
    double expireAfterSeconds = 24.0 * 60.0 * 60.0;
    // The pending or delivered notification the user tapped to open the app (--opened-from-notification).
    std::optional<int> openedFromNotification;
    // The device's wall clock; empty for the system clock.
    std::function<NotificationTime()> now;
};

class LocalNotificationsManager final {
public:
    static constexpr std::string_view PendingFileName = "notifications_pending.json";
    static constexpr std::string_view JournalFileName = "notifications.jsonl";

    // Reads what an earlier run left pending and takes out the notification that opened the app.
    LocalNotificationsManager(FrameLoop& loop, LocalNotificationsOptions options);
    ~LocalNotificationsManager();
    LocalNotificationsManager(const LocalNotificationsManager&) = delete;
    LocalNotificationsManager& operator=(const LocalNotificationsManager&) = delete;

    // Starts the service; IsInitialized turns true initializeDelaySeconds later. Calls while it
    // starts or after it has started change nothing.
    void Initialize();
    [[nodiscard]] bool IsInitialized() const { return _initialized; }

    // Keeps pending.notification for pending.deliveryTime under its id, replacing a pending one with
    // that id, or under a new id when it has none (below 0); returns the record kept, valid until
    // the next call that changes the pending list. Throws std::runtime_error when set to fail.
    const PendingNotification& Schedule(PendingNotification pending);
    // Unknown ids do nothing.
    void CancelScheduled(int id);
    void CancelAllScheduled();
    // Removes a delivered notification from the notification list; unknown ids do nothing.
    void Dismiss(int id);
    void DismissAll();
    // Asks which notification the user tapped to open the app; the answer comes queryDelaySeconds later.
    [[nodiscard]] std::shared_ptr<const RespondedNotificationQuery> QueryLastRespondedNotification();
    // Opens the device's notification settings page of this app.
    void OpenNotificationSettings();

    // The next count calls of Schedule throw, as a device that refuses a notification.
    void FailNextSchedules(int count) { _failNextSchedules = count < 0 ? 0 : count; }

    // Scheduled and not yet due, in scheduling order.
    [[nodiscard]] const std::vector<PendingNotification>& Pending() const { return _pending; }
    // Delivered and not dismissed, oldest first.
    [[nodiscard]] const std::vector<PendingNotification>& Delivered() const { return _delivered; }
    // The pending file; empty without a folder.
    [[nodiscard]] std::filesystem::path PendingFilePath() const;
    // The journal; empty without a folder.
    [[nodiscard]] std::filesystem::path JournalFilePath() const;

    // A notification whose time came while the app runs; raised on the frame loop.
    Event<const LocalNotification&> NotificationDelivered;
    // A notification found long past its time, never shown; raised on the frame loop.
    Event<const LocalNotification&> NotificationExpired;

private:
    struct QueuedAnswer {
        double due = 0.0;
        std::shared_ptr<RespondedNotificationQuery> query;
    };

    void Poll();
    void DeliverDue();
    void TakeTappedNotification();
    void Load();
    void Save();
    [[nodiscard]] NotificationTime Now() const;
    [[nodiscard]] double Realtime() const;
    [[nodiscard]] int NewId();
    void JournalRemoval(std::string_view type, const std::optional<int>& id, std::size_t count);

    FrameLoop& _loop;
    LocalNotificationsOptions _options;
    std::unique_ptr<detail::NotificationsJournal> _journal;
    std::vector<PendingNotification> _pending;
    std::vector<PendingNotification> _delivered;
    std::vector<QueuedAnswer> _answers;
    std::optional<LocalNotification> _tapped;
    LoopCallbackId _poll = 0;
    double _readyAt = 0.0;
    double _nextCheckAt = 0.0;
    int _nextId = 1;
    int _failNextSchedules = 0;
    bool _initializing = false;
    bool _initialized = false;
    bool _reportedSaveFailure = false;
};

}  // namespace platform
