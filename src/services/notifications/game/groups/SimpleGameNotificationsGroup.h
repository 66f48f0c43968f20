// The plain reminder: always schedulable.
#pragma once

#include "platform/di/Inject.h"
#include "services/notifications/game/groups/BaseGameNotificationsGroup.h"
#include "services/notifications/game/groups/BaseGameNotificationsGroupInstaller.h"

namespace Dravik::Notifications {

// Has its own type so that the installer and Inject tie this config to the plain group alone.
class SimpleGameNotificationsGroupConfig final : public BaseGameNotificationGroupConfig {};

// Needs no source of game state, so it inherits the base constructor, and Inject lists that
// constructor's two arguments in the same order.
class SimpleGameNotificationsGroup final
    : public BaseGameNotificationsGroup<SimpleGameNotificationsGroupConfig> {
public:
    using Interfaces = platform::di::Interfaces<IGameNotificationsGroup>;
    using Inject =
        platform::di::Inject<std::shared_ptr<SimpleGameNotificationsGroupConfig>, platform::Localization&>;
    using BaseGameNotificationsGroup::BaseGameNotificationsGroup;

    // The in-row and one-day flags are not consulted here; callers read them through their own
    // getters.
    [[nodiscard]] bool IsCanBeScheduled(const app::DateTime&) const override { return true; }
};

using SimpleGameNotificationsGroupInstaller = GameNotificationsGroupInstaller<SimpleGameNotificationsGroup>;

}  // namespace Dravik::Notifications
