// The reminder of an album about to end: planned for a slot while the album is not marked expired
// and has more than 0 and at most 1 day left at it (counted from its start day's midnight).
#pragma once

#include <memory>

#include "albums/core/notifications/AlbumsNotificationsGroupConfig.h"
#include "platform/di/Inject.h"
#include "services/notifications/game/groups/BaseGameNotificationsGroup.h"
#include "services/notifications/game/groups/BaseGameNotificationsGroupInstaller.h"

namespace brevok::App::Albums {

class AlbumsConfigProvider;
class AlbumsCurrentRuntimeDataController;

class AlmostExpiredNotificationsGroup final
    : public Dravik::Notifications::BaseGameNotificationsGroup<AlbumsNotificationsGroupConfig> {
public:
    using Interfaces = platform::di::Interfaces<Dravik::Notifications::IGameNotificationsGroup>;
    using Inject =
        platform::di::Inject<std::shared_ptr<AlbumsNotificationsGroupConfig>, platform::Localization&,
                             const AlbumsCurrentRuntimeDataController&, const AlbumsConfigProvider&>;
    AlmostExpiredNotificationsGroup(std::shared_ptr<AlbumsNotificationsGroupConfig> config,
                                    platform::Localization& localization,
                                    const AlbumsCurrentRuntimeDataController& current,
                                    const AlbumsConfigProvider& configProvider)
        : BaseGameNotificationsGroup(std::move(config), localization),
          _current(current),
          _config(configProvider) {}

    [[nodiscard]] bool IsCanBeScheduled(const app::DateTime& time) const override;

private:
    const AlbumsCurrentRuntimeDataController& _current;
    const AlbumsConfigProvider& _config;
};

using AlmostExpiredNotificationsGroupInstaller =
    Dravik::Notifications::GameNotificationsGroupInstaller<AlmostExpiredNotificationsGroup>;

}  // namespace brevok::App::Albums
