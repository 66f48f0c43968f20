// One kind of message the game may send while the player is away, as the planner asks it: may it
// fill a slot at this time, and what would it send.
#pragma once

#include <string>
#include <vector>

#include "app/time/DateTime.h"
#include "services/notifications/NotificationData.h"

namespace Dravik::Notifications {

class XorShiftRandom;

class IGameNotificationsGroup {
public:
    virtual ~IGameNotificationsGroup() = default;

    // The group's notification type.
    [[nodiscard]] virtual const std::string& Id() const = 0;
    // The group depends on game state; the planner prefers such groups each day.
    [[nodiscard]] virtual bool HasCondition() const = 0;
    [[nodiscard]] virtual bool CanBeScheduledInRow() const = 0;
    [[nodiscard]] virtual bool CanBeScheduledInOneDay() const = 0;
    // Whether the group may fill the slot at time.
    [[nodiscard]] virtual bool IsCanBeScheduled(const app::DateTime& time) const = 0;
    // One notification per text pair, in order; draws nothing.
    [[nodiscard]] virtual std::vector<NotificationData> GetAllNotificationsData() const = 0;
    // The notification of one text pair drawn from random (one draw).
    [[nodiscard]] virtual NotificationData GetNotificationData(const app::DateTime& time,
                                                               XorShiftRandom& random) const = 0;
};

}  // namespace Dravik::Notifications
