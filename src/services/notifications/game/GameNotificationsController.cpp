/*
 * Works as a cycle driven by focus: losing it computes slot times and fills them from the groups,
 * gaining it reports and withdraws what was planned. The handlers subscribed in Initialize start
 * these steps. The repeat rule and the group preference work on lists local to one
 * SendNotifications pass, so they know nothing of earlier passes. What outlives a pass is the
 * record in _sentData, the order left in _groups, the state of the generator and the id of the
 * last reported response.
 */
#include "services/notifications/game/GameNotificationsController.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "app/collections/ListHelper.h"
#include "platform/core/Log.h"
#include "services/notifications/game/GameNotificationRawData.h"
#include "services/notifications/game/NotificationCalendar.h"

namespace Dravik::Notifications {
namespace {

constexpr const char* ClassName = "GameNotificationsController";

// The presence of a run seed decides, not its value, so a seed of 0 is still used; the clock is
// read only when there is none.
XorShiftRandom SeededRandom(const GameNotificationsRandomSeed& seed,
                            const AppInfo::IDateTimeProvider& dateTime) {
    return seed.RunSeed.has_value() ? XorShiftRandom::FromRunSeed(*seed.RunSeed)
                                    : XorShiftRandom::FromTicks(dateTime.Now().Ticks());
}

// Only the visible texts count. rawData is left out, so two groups that offer the same title and
// body are treated as a repeat.
bool SameTexts(const NotificationData& a, const NotificationData& b) {
    return a.title == b.title && a.body == b.body;
}

}  // namespace

GameNotificationsController::GameNotificationsController(
    NotificationsController& notifications, std::vector<IGameNotificationsGroup*> groups,
    NotificationsScheduleConfig& scheduleConfig, GameNotificationsSentDataController& sentData,
    INotificationsConsentSource& consent, app::AppStateHandler& appState,
    AppInfo::IDateTimeProvider& dateTime, GameNotificationsAnalytics& analytics,
    GameNotificationsRandomSeed seed)
    : _notifications(notifications),
      _groups(std::move(groups)),
      _scheduleConfig(scheduleConfig),
      _sentData(sentData),
      _consent(consent),
      _appState(appState),
      _dateTime(dateTime),
      _analytics(analytics),
      _random(SeededRandom(seed, dateTime)) {}

// The handlers are attached before the consent check, so an event raised while Activate runs
// already reaches them.
void GameNotificationsController::Initialize() {
    _subscriptions.Add(
        _notifications.NotificationResponded,
        [this](std::optional<int> id, NotificationData data) { OnNotificationResponded(id, data); });
    _subscriptions.Add(_consent.UserConsentChanged, [this](bool) { Activate(); });
    _subscriptions.Add(_appState.FocusChanged, [this](bool hasFocus) { OnFocusChanged(hasFocus); });
    if (_consent.HasUserConsentDecision()) {
        Activate();
    }
}

void GameNotificationsController::Dispose() {
    // The handlers capture this, so they must be gone before the object is.
    _subscriptions.Clear();
    _sentData.Save();
}

// Weeks are counted from today, not from a Sunday. If today is Wednesday (3), i = 5 in week 0
// gives weekday (3 + 5) % 7 = 1, a Monday dated today + 5, and i = 0 in week 1 is the Wednesday at
// today + 7.
std::vector<app::DateTime> GameNotificationsController::GetTimeSlots() {
    const app::DateTime now = _dateTime.Now();
    const app::DateTime today = NotificationCalendar::Date(now);
    const int todayWeekday = NotificationCalendar::DayOfWeek(today);
    const int offset = _scheduleConfig.TimeOffsetInMinutes;
    std::vector<app::DateTime> slots;
    const std::vector<NotificationTime::WeekData>& weeks = _scheduleConfig.TimeData.Weeks;
    for (std::size_t week = 0; week < weeks.size(); ++week) {
        for (int i = 0; i < 7; ++i) {
            const NotificationTime::DayData* day = nullptr;
            if (!weeks[week].TryGetDayData((todayWeekday + i) % 7, day)) {
                continue;
            }
            const app::DateTime date = NotificationCalendar::AddDays(today, static_cast<int>(7 * week) + i);
            for (const NotificationTime::TimeData& time : day->Times) {
                // A time of 9:30 is 570 minutes after midnight; a draw of -10 then moves it to
                // 9:20. A time close to midnight can land on the neighbouring date, as 0:05 does
                // when it moves to 23:55 of the day before.
                app::DateTime slot = NotificationCalendar::AddMinutes(date, time.Hours * 60 + time.Minutes);
                slot = NotificationCalendar::AddMinutes(slot, _random.NextInt(-offset, offset));
                // The test comes after the jitter, so a time slightly ahead of now can be dropped
                // and one slightly past can be kept.
                if (slot > now) {
                    slots.push_back(slot);
                }
            }
        }
    }
    return slots;
}

// Changes _groups itself, so each shuffle starts from the order the previous one left. A
// conditional group loses its preference once it is in goodGroups, which grows over the whole pass
// and not per day.
void GameNotificationsController::OrderGroupsForDay(const std::vector<IGameNotificationsGroup*>& goodGroups) {
    app::ListHelper::ShuffleWithoutAllocation(_groups);
    auto preferred = [&goodGroups](const IGameNotificationsGroup* group) {
        return group->HasCondition() && std::ranges::find(goodGroups, group) == goodGroups.end();
    };
    // Stability keeps the shuffled order within the preferred groups and within the rest. Take X
    // (conditional, already used), Y (conditional, unused) and Z (no condition): shuffled to X, Z,
    // Y they end as Y, X, Z.
    std::ranges::stable_sort(
        _groups, [&preferred](const IGameNotificationsGroup* a, const IGameNotificationsGroup* b) {
            return preferred(a) && !preferred(b);
        });
}

// Expects sent and plans to run in parallel, with sent[i] planned at plans[i].DateTime.
bool GameNotificationsController::IsAllowedByRepeatRule(const NotificationData& data,
                                                        const app::DateTime& slot,
                                                        const std::vector<NotificationData>& sent,
                                                        const std::vector<GameNotificationPlanData>& plans) {
    if (sent.empty()) {
        return true;
    }
    // The date plays no part here: the texts of the latest notification are refused even for a
    // slot on another day.
    if (SameTexts(sent.back(), data)) {
        return false;
    }
    const app::DateTime slotDate = NotificationCalendar::Date(slot);
    // If "Hello" and then "Come back" were planned on Monday, a third Monday slot refuses "Hello"
    // here, while a Tuesday slot accepts it.
    for (std::size_t i = 0; i < sent.size(); ++i) {
        if (NotificationCalendar::Date(plans[i].DateTime) == slotDate && SameTexts(sent[i], data)) {
            return false;
        }
    }
    return true;
}

void GameNotificationsController::SendNotifications(const std::vector<app::DateTime>& slots) {
    std::vector<NotificationData> sent;
    std::vector<IGameNotificationsGroup*> goodGroups;
    std::vector<GameNotificationPlanData> plans;
    int planned = 0;
    int failed = 0;
    std::optional<app::DateTime> currentDay;
    for (const app::DateTime& slot : slots) {
        const app::DateTime slotDay = NotificationCalendar::Date(slot);
        // currentDay starts empty, so the first slot orders the groups too. Only the previous
        // slot's date is compared, so the groups are ordered again at each change of date along
        // the list.
        if (currentDay != slotDay) {
            OrderGroupsForDay(goodGroups);
            currentDay = slotDay;
        }
        for (IGameNotificationsGroup* group : _groups) {
            if (!group->IsCanBeScheduled(slot)) {
                continue;
            }
            // The group gets the shared generator, so even a notification refused below may have
            // advanced it.
            const NotificationData data = group->GetNotificationData(slot, _random);
            if (!IsAllowedByRepeatRule(data, slot, sent, plans)) {
                continue;
            }
            if (data.title.empty() || data.body.empty()) {
                platform::Log::Warning(
                    ClassName, "SendNotifications",
                    "Notification " + group->Id() + " data is invalid. Skipping notification scheduling.");
                continue;
            }
            // After a failed send the next group is offered the same slot, so failed counts
            // attempts, not slots left empty.
            if (!_notifications.SendNotification(std::nullopt, slot, data).has_value()) {
                ++failed;
                continue;
            }
            // The lists grow only after a successful send. goodGroups feeds the next ordering, and
            // plans and sent must grow together because the repeat rule reads both by one index.
            goodGroups.push_back(group);
            plans.push_back({group, slot});
            sent.push_back(data);
            _sentData.AddNotification(slot, data);
            ++planned;
            break;
        }
    }
    platform::Log::Info(ClassName, "SendNotifications", fmt::format("Planned notifications: {}", planned));
    if (failed > 0) {
        platform::Log::Warning(ClassName, "SendNotifications",
                               fmt::format("Failed to plan {} notifications due to sending error.", failed));
    }
    // A game in the background may be killed without a dispose: the plan must be on disk now.
    _sentData.Save();
}

void GameNotificationsController::CancelAllNotifications() {
    // Runs first and empties the record: entries whose time has passed are reported once, and
    // those still ahead are forgotten because their notifications are cancelled below.
    _sentData.CheckProbablyReceivedNotifications(true);
    _notifications.CancelAllDeliveredNotifications();
    _notifications.CancelAllScheduledNotifications();
}

void GameNotificationsController::Activate() {
    if (!_notifications.IsInitialized()) {
        _notifications.Activate(true);
    }
    CancelAllNotifications();
}

void GameNotificationsController::OnFocusChanged(bool hasFocus) {
    if (!_notifications.IsInitialized()) {
        return;
    }
    if (hasFocus) {
        CancelAllNotifications();
        _notifications.CheckIfNotificationResponded();
    } else {
        // New entries are appended to the record, so this relies on an earlier
        // CancelAllNotifications having emptied it.
        SendNotifications(GetTimeSlots());
    }
}

void GameNotificationsController::OnNotificationResponded(std::optional<int> id,
                                                          const NotificationData& data) {
    GameNotificationRawData raw;
    // Unreadable raw data leaves the last id untouched. Only the latest id is remembered:
    // responses 5, 5 give one report, while 5, 6, 5 give three.
    if (!GameNotificationRawData::TryGetRawData(data, raw) || id == _lastReceivedNotificationId) {
        return;
    }
    _lastReceivedNotificationId = id;
    _analytics.TrackAppOpenByLocalNotification(raw.Type);
}

}  // namespace Dravik::Notifications
