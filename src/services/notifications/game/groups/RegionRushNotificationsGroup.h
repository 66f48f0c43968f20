// The region race reminder: schedulable on the day of the year its current stage started, at any
// hour (the years are not compared).
#pragma once

#include "platform/di/Inject.h"
#include "services/notifications/game/groups/BaseGameNotificationsGroup.h"
#include "services/notifications/game/groups/BaseGameNotificationsGroupInstaller.h"
#include "services/notifications/game/groups/IRegionRushNotificationsSource.h"

namespace Dravik::Notifications {

// A distinct type, so the constructor below accepts only this group's shared config and not
// another group's.
class RegionRushNotificationsGroupConfig final : public BaseGameNotificationGroupConfig {};

// The base template answers for the id, flags, texts and icons from the config, and this class
// adds only the date test against the race's stage.
class RegionRushNotificationsGroup final
    : public BaseGameNotificationsGroup<RegionRushNotificationsGroupConfig> {
public:
    using Interfaces = platform::di::Interfaces<IGameNotificationsGroup>;
    using Inject = platform::di::Inject<std::shared_ptr<RegionRushNotificationsGroupConfig>,
                                        platform::Localization&, IRegionRushNotificationsSource&>;
    // The config is shared with the installer's binding, while localization and regionRush are
    // held by reference and must outlive the group.
    RegionRushNotificationsGroup(std::shared_ptr<RegionRushNotificationsGroupConfig> config,
                                 platform::Localization& localization,
                                 IRegionRushNotificationsSource& regionRush)
        : BaseGameNotificationsGroup(std::move(config), localization), _regionRush(regionRush) {}

    // The stage is asked for on each call and not cached, so a newly started stage counts from the
    // next call.
    [[nodiscard]] bool IsCanBeScheduled(const app::DateTime& time) const override;

private:
    IRegionRushNotificationsSource& _regionRush;
};

using RegionRushNotificationsGroupInstaller = GameNotificationsGroupInstaller<RegionRushNotificationsGroup>;

}  // namespace Dravik::Notifications
