// The planner's two "app_action" reports: the app opened from a game notification, and a planned
// notification whose time passed while the player was away. Owned by the container.
#pragma once

#include <string_view>

#include "app/info/IAppActionTracker.h"
#include "platform/di/Inject.h"

namespace Dravik::Notifications {

class GameNotificationsAnalytics final {
public:
    static constexpr std::string_view AppOpenAction = "app_open_local_notification";
    static constexpr std::string_view SentId = "local_notification_sent";

    using Inject = platform::di::Inject<AppInfo::IAppActionTracker&>;
    explicit GameNotificationsAnalytics(AppInfo::IAppActionTracker& tracker) : _tracker(tracker) {}
    GameNotificationsAnalytics(const GameNotificationsAnalytics&) = delete;
    GameNotificationsAnalytics& operator=(const GameNotificationsAnalytics&) = delete;

    // "id" = the notification type, "action" = "app_open_local_notification".
    void TrackAppOpenByLocalNotification(std::string_view type) {
        _tracker.TrackAppAction(type, AppOpenAction);
    }
    // "id" = "local_notification_sent", "action" = the notification type.
    void TrackLocalNotificationSent(std::string_view type) { _tracker.TrackAppAction(SentId, type); }

private:
    AppInfo::IAppActionTracker& _tracker;
};

}  // namespace Dravik::Notifications
