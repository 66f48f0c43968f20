// Sends a player upgrade as "item_progression" then "item_receive" (mask 44).
#pragma once

#include <string_view>

#include "app/types/ECostType.h"
#include "app/types/EUpgradeType.h"
#include "platform/di/Inject.h"
#include "services/analytics/core/Analytic.h"

namespace Dravik::Analytics {

class UpgradesAnalytics final {
public:
    using Inject = platform::di::Inject<Analytic&>;
    explicit UpgradesAnalytics(Analytic& analytic) : _analytic(analytic) {}

    // upgradeType is the upgrade kind's member name ("Limit", "DuplicateOnSpawn"), sent in lower case.
    void TrackPlayerUpgradeEvent(std::string_view upgradeType, int level, std::string_view costType, int cost,
                                 std::string_view placement);
    // The same for an upgrade kind; an unnamed value is sent as its number.
    void TrackPlayerUpgradeEvent(app::EUpgradeType upgradeType, int level, std::string_view costType,
                                 int cost, std::string_view placement);
    // The same with the cost kind, sent as its lower-case member name.
    void TrackPlayerUpgradeEvent(app::EUpgradeType upgradeType, int level, app::ECostType costType, int cost,
                                 std::string_view placement);

private:
    Analytic& _analytic;
};

}  // namespace Dravik::Analytics
