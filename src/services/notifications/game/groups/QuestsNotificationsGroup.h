// The quests reminder: schedulable when some active collection has a quest to take, or the slot
// falls on a day after that collection's last reset (new quests will be there).
#pragma once

#include "platform/di/Inject.h"
#include "services/notifications/game/groups/BaseGameNotificationsGroup.h"
#include "services/notifications/game/groups/BaseGameNotificationsGroupInstaller.h"
#include "services/notifications/game/groups/IQuestsNotificationsSource.h"

namespace Dravik::Notifications {

class QuestsNotificationsGroupConfig final : public BaseGameNotificationGroupConfig {};

class QuestsNotificationsGroup final : public BaseGameNotificationsGroup<QuestsNotificationsGroupConfig> {
public:
    using Interfaces = platform::di::Interfaces<IGameNotificationsGroup>;
    using Inject = platform::di::Inject<std::shared_ptr<QuestsNotificationsGroupConfig>,
                                        platform::Localization&, IQuestsNotificationsSource&>;
    QuestsNotificationsGroup(std::shared_ptr<QuestsNotificationsGroupConfig> config,
                             platform::Localization& localization, IQuestsNotificationsSource& quests)
        : BaseGameNotificationsGroup(std::move(config), localization), _quests(quests) {}

    // For some active collection: a quest AVAILABLE, or the slot's date later than the last reset.
    [[nodiscard]] bool IsCanBeScheduled(const app::DateTime& time) const override;

private:
    IQuestsNotificationsSource& _quests;
};

using QuestsNotificationsGroupInstaller = GameNotificationsGroupInstaller<QuestsNotificationsGroup>;

}  // namespace Dravik::Notifications
