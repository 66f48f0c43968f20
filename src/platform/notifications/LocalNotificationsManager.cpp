/*
 * Keeps the lists of pending and delivered notifications, moves entries between them as their time
 * comes, and writes both to a file after a change. The constructor loads the lists, takes out the
 * tapped notification and then hooks Poll into the frame loop. From then on Poll drives everything
 * timed: the end of initialisation, the delivery checks and the answers to queries. Delays run on
 * the loop's real-time clock, while delivery times are compared with the wall clock. Without a
 * folder there is neither file nor journal, and the lists live in memory alone.
 */
#include "platform/notifications/LocalNotificationsManager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "platform/core/Log.h"
#include "platform/notifications/detail/NotificationsJournal.h"
#include "platform/notifications/detail/PendingNotificationsFile.h"

namespace platform {
namespace {

constexpr const char* ClassName = "LocalNotificationsManager";
// Sums of frame times drift; a delay of 0.5 s must not slip a frame.
constexpr double TimeTolerance = 1e-9;

const char* StateName(RespondedNotificationState state) {
    switch (state) {
        case RespondedNotificationState::Pending:
            return "Pending";
        case RespondedNotificationState::NoRespondedNotification:
            return "NoRespondedNotification";
        case RespondedNotificationState::HaveRespondedNotification:
            return "HaveRespondedNotification";
    }
    // A value outside the enumerators reads as Pending.
    return "Pending";
}

// Builds the journal fields for accepted and refused notifications alike; ordered_json keeps them
// in the order written here.
nlohmann::ordered_json Describe(const PendingNotification& pending) {
    const LocalNotification& n = pending.notification;
    return nlohmann::ordered_json{{"id", n.id},
                                  {"time", detail::LocalTimeText(pending.deliveryTime)},
                                  {"unixMs", detail::UnixMilliseconds(pending.deliveryTime)},
                                  {"title", n.title},
                                  {"text", n.text},
                                  {"data", n.data},
                                  {"smallIcon", n.smallIcon},
                                  {"largeIcon", n.largeIcon},
                                  {"badge", n.badge},
                                  {"reschedule", pending.reschedule}};
}

// Takes the entries with id out of list; how many went.
std::size_t RemoveId(std::vector<PendingNotification>& list, int id) {
    // remove_if moves the entries that stay to the front in their old order, so the list remains
    // in scheduling order after the erase.
    const auto end = std::remove_if(list.begin(), list.end(),
                                    [id](const PendingNotification& p) { return p.notification.id == id; });
    const auto removed = static_cast<std::size_t>(list.end() - end);
    list.erase(end, list.end());
    return removed;
}

bool HoldsId(const std::vector<PendingNotification>& list, int id) {
    return std::any_of(list.begin(), list.end(),
                       [id](const PendingNotification& p) { return p.notification.id == id; });
}

}  // namespace

LocalNotificationsManager::LocalNotificationsManager(FrameLoop& loop, LocalNotificationsOptions options)
    : _loop(loop), _options(std::move(options)) {
    if (!_options.folder.empty()) {
        _journal =
            std::make_unique<detail::NotificationsJournal>(_options.folder / std::string(JournalFileName));
    }
    // The order matters: the tapped notification is looked up in the loaded lists and reported to
    // the journal, so both must be there first.
    Load();
    TakeTappedNotification();
    _poll = _loop.Add(FramePhase::Update, [this] { Poll(); });
}

// The loop's callback holds this, so it has to be removed before the object goes.
LocalNotificationsManager::~LocalNotificationsManager() {
    _loop.Remove(_poll);
}

std::filesystem::path LocalNotificationsManager::PendingFilePath() const {
    return _options.folder.empty() ? std::filesystem::path() : _options.folder / std::string(PendingFileName);
}

std::filesystem::path LocalNotificationsManager::JournalFilePath() const {
    return _journal ? _journal->Path() : std::filesystem::path();
}

void LocalNotificationsManager::Initialize() {
    if (_journal) {
        _journal->Write(Realtime(), "initialize");
    }
    // A repeated call is still journalled but does not push _readyAt further back.
    if (_initializing || _initialized) {
        return;
    }
    _initializing = true;
    _readyAt = Realtime() + _options.initializeDelaySeconds;
}

const PendingNotification& LocalNotificationsManager::Schedule(PendingNotification pending) {
    // A refusal comes before any change: the lists, the id counter and the file stay as they were,
    // and the journal shows the id as the caller gave it, even when below 0.
    if (_failNextSchedules > 0) {
        --_failNextSchedules;
        if (_journal) {
            nlohmann::ordered_json fields = Describe(pending);
            fields["refused"] = true;
            _journal->Write(Realtime(), "schedule", fields);
        }
        throw std::runtime_error(
            "LocalNotificationsManager->Schedule: the device refused the notification '" +
            pending.notification.title + "'");
    }
    // A reference into pending, so an id chosen below is already in the record when it is moved
    // into the list.
    int& id = pending.notification.id;
    if (id < 0) {
        id = NewId();
    } else {
        // The same id replaces the notification pending under it, as on a device.
        RemoveId(_pending, id);
        // Keeps the counter past ids chosen by callers: with _nextId at 5, scheduling id 9 makes
        // it 10, while id 3 leaves it at 5. The largest int is left out because id + 1 would
        // overflow.
        if (id >= _nextId && id < std::numeric_limits<int>::max()) {
            _nextId = id + 1;
        }
    }
    _pending.push_back(std::move(pending));
    Save();
    if (_journal) {
        _journal->Write(Realtime(), "schedule", Describe(_pending.back()));
    }
    return _pending.back();
}

void LocalNotificationsManager::CancelScheduled(int id) {
    // RemoveId runs while the arguments are evaluated, so the list is already shorter when
    // JournalRemoval saves it.
    JournalRemoval("cancel", id, RemoveId(_pending, id));
}

void LocalNotificationsManager::CancelAllScheduled() {
    // Counted before the clear, since JournalRemoval saves only when something was removed.
    const std::size_t count = _pending.size();
    _pending.clear();
    JournalRemoval("cancel_all", std::nullopt, count);
}

void LocalNotificationsManager::Dismiss(int id) {
    JournalRemoval("dismiss", id, RemoveId(_delivered, id));
}

void LocalNotificationsManager::DismissAll() {
    const std::size_t count = _delivered.size();
    _delivered.clear();
    JournalRemoval("dismiss_all", std::nullopt, count);
}

std::shared_ptr<const RespondedNotificationQuery>
LocalNotificationsManager::QueryLastRespondedNotification() {
    auto query = std::make_shared<RespondedNotificationQuery>();
    // The queue and the caller share one object; Poll later fills it in, and the caller sees its
    // state change.
    _answers.push_back({Realtime() + _options.queryDelaySeconds, query});
    if (_journal) {
        nlohmann::ordered_json fields;
        // The answer can be journalled ahead of time because _tapped is set during construction
        // and not changed afterwards.
        fields["answer"] = StateName(_tapped ? RespondedNotificationState::HaveRespondedNotification
                                             : RespondedNotificationState::NoRespondedNotification);
        if (_tapped) {
            fields["id"] = _tapped->id;
        }
        _journal->Write(Realtime(), "query_responded", fields);
    }
    return query;
}

void LocalNotificationsManager::OpenNotificationSettings() {
    Log::Info(ClassName, "OpenNotificationSettings", "the device shows this app's notification settings");
    if (_journal) {
        _journal->Write(Realtime(), "open_settings", {{"page", "app_notification_settings"}});
    }
}

void LocalNotificationsManager::Poll() {
    const double now = Realtime();
    // With _readyAt at 0.5 and a clock that has summed to 0.4999999999, the tolerance lets this
    // frame pass instead of the next.
    if (_initializing && now + TimeTolerance >= _readyAt) {
        _initializing = false;
        _initialized = true;
        if (_journal) {
            _journal->Write(now, "initialized");
        }
        // Makes the first delivery check happen in this same call, just below.
        _nextCheckAt = now;
    }
    if (_initialized && now + TimeTolerance >= _nextCheckAt) {
        // Counted from now, not from the missed moment: with an interval of 1 s, a check due at
        // 3.0 but reached at 5.4 runs once and the next is due at 6.4.
        _nextCheckAt = now + _options.checkIntervalSeconds;
        DeliverDue();
    }
    if (_answers.empty()) {
        return;
    }
    std::vector<std::shared_ptr<RespondedNotificationQuery>> answered;
    for (auto it = _answers.begin(); it != _answers.end();) {
        if (it->due <= now + TimeTolerance) {
            answered.push_back(std::move(it->query));
            it = _answers.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& query : answered) {
        if (_tapped) {
            query->notification = *_tapped;
            query->state = RespondedNotificationState::HaveRespondedNotification;
        } else {
            query->state = RespondedNotificationState::NoRespondedNotification;
        }
    }
}

void LocalNotificationsManager::DeliverDue() {
    // Read once, so that every entry in this pass is judged against the same moment.
    const NotificationTime now = Now();
    // Looked at every second: nothing is built unless something is due.
    if (std::none_of(_pending.begin(), _pending.end(),
                     [now](const PendingNotification& p) { return p.deliveryTime <= now; })) {
        return;
    }
    const auto expireAfter = std::chrono::duration_cast<NotificationTime::duration>(
        std::chrono::duration<double>(_options.expireAfterSeconds));
    struct Due {
        PendingNotification pending;
        bool expired;
    };
    std::vector<Due> due;
    std::vector<PendingNotification> kept;
    for (PendingNotification& pending : _pending) {
        if (pending.deliveryTime <= now) {
            // Exactly at the limit still counts as delivered: with the default day, a notification
            // due at 09:00 and looked at 09:00 the next day is shown, and one looked at any later
            // has expired.
            const bool expired = now - pending.deliveryTime > expireAfter;
            if (!expired) {
                // Copied here before the move into due below empties the entry.
                _delivered.push_back(pending);
            }
            due.push_back({std::move(pending), expired});
        } else {
            kept.push_back(std::move(pending));
        }
    }
    _pending = std::move(kept);
    Save();
    // Reported once the lists are settled: a listener may dismiss or schedule at once.
    for (const Due& d : due) {
        if (_journal) {
            _journal->Write(Realtime(), d.expired ? "expired" : "delivered",
                            {{"id", d.pending.notification.id},
                             {"time", detail::LocalTimeText(d.pending.deliveryTime)},
                             {"title", d.pending.notification.title}});
        }
        (d.expired ? NotificationExpired : NotificationDelivered).Invoke(d.pending.notification);
    }
}

void LocalNotificationsManager::TakeTappedNotification() {
    if (!_options.openedFromNotification) {
        return;
    }
    const int id = *_options.openedFromNotification;
    // Pending is searched first, so if both lists hold the id, the pending entry is the one taken.
    for (std::vector<PendingNotification>* list : {&_pending, &_delivered}) {
        const auto it = std::find_if(list->begin(), list->end(),
                                     [id](const PendingNotification& p) { return p.notification.id == id; });
        if (it != list->end()) {
            // Tapping a notification takes it off the device.
            _tapped = it->notification;
            list->erase(it);
            Save();
            break;
        }
    }
    if (!_tapped) {
        Log::Warning(ClassName, "LocalNotificationsManager",
                     "the app was opened from notification " + std::to_string(id) +
                         ", which the device does not hold; no notification opened it");
    }
    if (_journal) {
        _journal->Write(Realtime(), "opened_from_notification", {{"id", id}, {"found", _tapped.has_value()}});
    }
}

void LocalNotificationsManager::Load() {
    if (_options.folder.empty()) {
        return;
    }
    detail::PendingNotificationsRecord record;
    (void)detail::TryReadPendingNotifications(PendingFilePath(), record);
    _pending = std::move(record.pending);
    _delivered = std::move(record.delivered);
    _nextId = record.nextId;
    // Raises the counter above every id loaded: a stored counter of 4 beside an entry with id 7
    // becomes 8.
    for (const auto* list : {&_pending, &_delivered}) {
        for (const PendingNotification& p : *list) {
            if (p.notification.id >= _nextId && p.notification.id < std::numeric_limits<int>::max()) {
                _nextId = p.notification.id + 1;
            }
        }
    }
}

void LocalNotificationsManager::Save() {
    if (_options.folder.empty()) {
        return;
    }
    const detail::PendingNotificationsRecord record{_nextId, _pending, _delivered};
    // The write comes first in the condition, so every Save tries it; the flag only limits the
    // warning to the first failure.
    if (!detail::WritePendingNotifications(PendingFilePath(), record) && !_reportedSaveFailure) {
        _reportedSaveFailure = true;
        Log::Warning(
            ClassName, "Save",
            "cannot write " + PendingFilePath().string() + "; a later run will not know these notifications");
    }
}

// Wall-clock time, for comparison with delivery times; an empty now option means the system clock.
NotificationTime LocalNotificationsManager::Now() const {
    return _options.now ? _options.now() : std::chrono::system_clock::now();
}

double LocalNotificationsManager::Realtime() const {
    return _loop.GetClock().RealtimeSinceStartup();
}

// Skips ids still in use, including the tapped notification's, which is on neither list but is
// still reported by queries. With _nextId at 3 and ids 3 and 4 held, it returns 5 and leaves the
// counter at 6.
int LocalNotificationsManager::NewId() {
    while (HoldsId(_pending, _nextId) || HoldsId(_delivered, _nextId) ||
           (_tapped && _tapped->id == _nextId)) {
        ++_nextId;
    }
    return _nextId++;
}

void LocalNotificationsManager::JournalRemoval(std::string_view type, const std::optional<int>& id,
                                               std::size_t count) {
    // An unknown id or an empty list leaves the file alone, yet the call is still journalled with
    // removed at 0.
    if (count > 0) {
        Save();
    }
    if (_journal) {
        nlohmann::ordered_json fields;
        if (id) {
            fields["id"] = *id;
        }
        fields["removed"] = count;
        _journal->Write(Realtime(), type, fields);
    }
}

}  // namespace platform
