// Sends a leader ability or bonus use as "level_action" (mask 36) with id activator + "/" + ability.
#pragma once

#include <string_view>

#include "platform/di/Inject.h"
#include "services/analytics/core/Analytic.h"

namespace Dravik::Analytics {

class AbilitiesAnalytics final {
public:
    using Inject = platform::di::Inject<Analytic&>;
    explicit AbilitiesAnalytics(Analytic& analytic) : _analytic(analytic) {}

    // type names the kind of use ("leader_ability_use"); time in whole seconds since the level started.
    void TrackUseEvent(std::string_view type, std::string_view activatorId, std::string_view abilityId, int timeSinceLevelStart);

private:
    Analytic& _analytic;
};

}  // namespace Dravik::Analytics
