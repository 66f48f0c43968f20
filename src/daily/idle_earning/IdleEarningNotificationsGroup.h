// The idle earning reminder: plannable only while the feature is open and only for moments after
// the idle storage has filled up (later than the last claim plus MaxIdleTime minutes).
#pragma once

#include "platform/di/Inject.h"
#include "services/notifications/game/groups/BaseGameNotificationsGroup.h"
#include "services/notifications/game/groups/BaseGameNotificationsGroupInstaller.h"

namespace brevok::IdleEarning {

// A notifications group that adds its own scheduling condition to the shared base. The config and
// localization go to the base, while three read-only collaborators supply what the condition
// needs.
class IdleEarningAvailableStateProvider;
class IdleEarningRewardsConfigs;
class IdleTimeCounter;

// Adds no fields; being a separate type, it lets injection and the base template tell this group's
// config from those of other groups.
class IdleEarningNotificationsGroupConfig final
    : public Dravik::Notifications::BaseGameNotificationGroupConfig {};

class IdleEarningNotificationsGroup final
    : public Dravik::Notifications::BaseGameNotificationsGroup<IdleEarningNotificationsGroupConfig> {
public:
    using Interfaces = platform::di::Interfaces<Dravik::Notifications::IGameNotificationsGroup>;
    using Inject = platform::di::Inject<std::shared_ptr<IdleEarningNotificationsGroupConfig>,
                                        platform::Localization&, const IdleEarningAvailableStateProvider&,
                                        const IdleTimeCounter&, const IdleEarningRewardsConfigs&>;
    // The config pointer is moved into the base, so the parameter must not be used after that.
    IdleEarningNotificationsGroup(std::shared_ptr<IdleEarningNotificationsGroupConfig> config,
                                  platform::Localization& localization,
                                  const IdleEarningAvailableStateProvider& available,
                                  const IdleTimeCounter& counter, const IdleEarningRewardsConfigs& configs)
        : BaseGameNotificationsGroup(std::move(config), localization),
          _available(available),
          _counter(counter),
          _configs(configs) {}

    // Reads the claim time and the cap on each call, so a new claim moves the answer. With a claim
    // at 10:00 and a cap of 720 minutes, 22:00 itself is refused and 22:01 is accepted.
    [[nodiscard]] bool IsCanBeScheduled(const app::DateTime& time) const override;

private:
    // None of the three is owned; they have to outlive the group.
    const IdleEarningAvailableStateProvider& _available;
    const IdleTimeCounter& _counter;
    const IdleEarningRewardsConfigs& _configs;
};

using IdleEarningNotificationsGroupInstaller =
    Dravik::Notifications::GameNotificationsGroupInstaller<IdleEarningNotificationsGroup>;

}  // namespace brevok::IdleEarning
