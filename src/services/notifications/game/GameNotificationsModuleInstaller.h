// The game's module of the notifications installer: binds the timetable, the analytics, the plan
// record and the planner (eager, so it listens from the start), then runs its group installers in
// list order. The planner also needs an INotificationsConsentSource, the app's
// AppStateHandler, an IDateTimeProvider, an IAppActionTracker and a platform::Localization bound
// elsewhere.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "services/notifications/BaseNotificationsModuleInstaller.h"
#include "services/notifications/game/NotificationsScheduleConfig.h"
#include "services/notifications/game/groups/BaseGameNotificationsGroupInstaller.h"

namespace Dravik::Notifications {

class GameNotificationsModuleInstaller final : public BaseNotificationsModuleInstaller {
public:
    // runSeed: the run's `--seed`, when given.
    GameNotificationsModuleInstaller(
        NotificationsScheduleConfig scheduleConfig,
        std::vector<std::unique_ptr<BaseGameNotificationsGroupInstaller>> groupInstallers,
        std::optional<std::uint64_t> runSeed);

    void Bind(platform::di::Container& container) override;

private:
    NotificationsScheduleConfig _scheduleConfig;
    std::vector<std::unique_ptr<BaseGameNotificationsGroupInstaller>> _groupInstallers;
    std::optional<std::uint64_t> _runSeed;
};

}  // namespace Dravik::Notifications
