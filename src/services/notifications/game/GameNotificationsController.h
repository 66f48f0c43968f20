// Turns the weekly timetable into local notifications each time the player leaves the app, and
// withdraws them all when the player comes back. For every slot it asks the groups, in a daily
// shuffled order that puts conditional groups which have not yet filled a slot of this pass first,
// and schedules the first acceptable notification through the notifications frame; texts that
// would repeat (the last one, or one already planned that day) are refused. The plan is saved at
// once, so a game killed in the background still reports on return which notifications were
// probably received. Notifications start at the player's first consent decision of the run, and
// focus changes do nothing until the frame is initialised.
//
// Its generator is seeded from the run's seed when there is one, else from the local clock.
// Owned by the container; main thread only (planning runs inside the focus callback).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/info/IDateTimeProvider.h"
#include "app/project/AppStateHandler.h"
#include "app/time/DateTime.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "services/notifications/NotificationsController.h"
#include "services/notifications/game/GameNotificationPlanData.h"
#include "services/notifications/game/GameNotificationsAnalytics.h"
#include "services/notifications/game/GameNotificationsSentDataController.h"
#include "services/notifications/game/INotificationsConsentSource.h"
#include "services/notifications/game/NotificationsScheduleConfig.h"
#include "services/notifications/game/XorShiftRandom.h"
#include "services/notifications/game/groups/IGameNotificationsGroup.h"

namespace Dravik::Notifications {

// The run's seed (`--seed`), when it has one.
struct GameNotificationsRandomSeed {
    std::optional<std::uint64_t> RunSeed;
};

class GameNotificationsController final : public platform::di::IInitializable,
                                          public platform::di::IDisposable {
public:
    using Inject =
        platform::di::Inject<NotificationsController&, std::vector<IGameNotificationsGroup*>,
                             NotificationsScheduleConfig&, GameNotificationsSentDataController&,
                             INotificationsConsentSource&, app::AppStateHandler&, AppInfo::IDateTimeProvider&,
                             GameNotificationsAnalytics&, GameNotificationsRandomSeed>;
    GameNotificationsController(NotificationsController& notifications,
                                std::vector<IGameNotificationsGroup*> groups,
                                NotificationsScheduleConfig& scheduleConfig,
                                GameNotificationsSentDataController& sentData,
                                INotificationsConsentSource& consent, app::AppStateHandler& appState,
                                AppInfo::IDateTimeProvider& dateTime, GameNotificationsAnalytics& analytics,
                                GameNotificationsRandomSeed seed);
    GameNotificationsController(const GameNotificationsController&) = delete;
    GameNotificationsController& operator=(const GameNotificationsController&) = delete;

    // Subscribes to taps, consent and focus; activates at once when consent was already decided.
    void Initialize() override;
    // Unsubscribes and saves the plan.
    void Dispose() override;

    // The slot times of a pass from now, in timetable order (not sorted); slots not later than now
    // are dropped. One draw per timetable time, dropped or not.
    [[nodiscard]] std::vector<app::DateTime> GetTimeSlots();
    // Plans and schedules a notification for each slot a group can fill, then saves the plan.
    void SendNotifications(const std::vector<app::DateTime>& slots);
    // SendNotifications(GetTimeSlots()).
    void ScheduleNotifications() { SendNotifications(GetTimeSlots()); }
    // Reports the probably received notifications and clears the plan, then dismisses delivered and
    // cancels scheduled notifications.
    void CancelAllNotifications();
    // Starts the notifications frame when it is not yet initialised; cancels all in any case.
    void Activate();

    // The groups in their current order (the daily shuffle reorders them in place).
    [[nodiscard]] const std::vector<IGameNotificationsGroup*>& Groups() const { return _groups; }
    // The generator the jitter and the groups' text choice draw from.
    [[nodiscard]] const XorShiftRandom& Generator() const { return _random; }

private:
    void OnFocusChanged(bool hasFocus);
    void OnNotificationResponded(std::optional<int> id, const NotificationData& data);
    void OrderGroupsForDay(const std::vector<IGameNotificationsGroup*>& goodGroups);
    [[nodiscard]] static bool IsAllowedByRepeatRule(const NotificationData& data, const app::DateTime& slot,
                                                    const std::vector<NotificationData>& sent,
                                                    const std::vector<GameNotificationPlanData>& plans);

    NotificationsController& _notifications;
    std::vector<IGameNotificationsGroup*> _groups;
    NotificationsScheduleConfig& _scheduleConfig;
    GameNotificationsSentDataController& _sentData;
    INotificationsConsentSource& _consent;
    app::AppStateHandler& _appState;
    AppInfo::IDateTimeProvider& _dateTime;
    GameNotificationsAnalytics& _analytics;
    XorShiftRandom _random;
    std::optional<int> _lastReceivedNotificationId;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace Dravik::Notifications
