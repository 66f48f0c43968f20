/*
 * Registers the game's notification services in the container from the timetable, the group
 * installers and the run seed handed to the constructor.
 */
#include "services/notifications/game/GameNotificationsModuleInstaller.h"

#include "platform/di/Container.h"
#include "services/notifications/game/GameNotificationsAnalytics.h"
#include "services/notifications/game/GameNotificationsController.h"
#include "services/notifications/game/GameNotificationsSentDataController.h"

namespace Dravik::Notifications {

GameNotificationsModuleInstaller::GameNotificationsModuleInstaller(
    NotificationsScheduleConfig scheduleConfig,
    std::vector<std::unique_ptr<BaseGameNotificationsGroupInstaller>> groupInstallers,
    std::optional<std::uint64_t> runSeed)
    : _scheduleConfig(std::move(scheduleConfig)),
      _groupInstallers(std::move(groupInstallers)),
      _runSeed(runSeed) {}

void GameNotificationsModuleInstaller::Bind(platform::di::Container& container) {
    // The factory captures the schedule by value and copies it again into the instance, so the
    // binding does not point back into this installer.
    container.Bind<NotificationsScheduleConfig>()
        .FromFactory([schedule = _scheduleConfig](platform::di::Container&) {
            return std::make_unique<NotificationsScheduleConfig>(schedule);
        })
        .AsSingle();
    container.Bind<GameNotificationsAnalytics>().AsSingle();
    container.BindInterfacesAndSelfTo<GameNotificationsSentDataController>().AsSingle();
    // The seed travels in its own struct, the type named in the planner's Inject list. It is
    // passed even when empty, and the planner then seeds from the clock.
    container.BindInterfacesAndSelfTo<GameNotificationsController>().AsSingle().NonLazy().WithArguments(
        GameNotificationsRandomSeed{_runSeed});
    for (const auto& installer : _groupInstallers) {
        installer->BindInstallers(container);
    }
}

}  // namespace Dravik::Notifications
