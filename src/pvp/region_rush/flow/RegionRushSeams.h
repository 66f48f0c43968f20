// What the race answers for the local notifications' region-rush group: when the current stage
// started, only while one runs.
#pragma once

#include "app/time/DateTime.h"
#include "platform/di/Inject.h"
#include "services/notifications/game/groups/IRegionRushNotificationsSource.h"

namespace brevok::RegionRush {

class RegionRushProvider;

class RegionRushNotificationsSource final : public Dravik::Notifications::IRegionRushNotificationsSource {
public:
    using Interfaces = platform::di::Interfaces<Dravik::Notifications::IRegionRushNotificationsSource>;
    using Inject = platform::di::Inject<const RegionRushProvider&>;
    explicit RegionRushNotificationsSource(const RegionRushProvider& provider) : _provider(provider) {}

    // The stage start while the race is active and started; false otherwise.
    [[nodiscard]] bool TryGetStartStageTime(app::DateTime& out) const override;

private:
    const RegionRushProvider& _provider;
};

}  // namespace brevok::RegionRush
