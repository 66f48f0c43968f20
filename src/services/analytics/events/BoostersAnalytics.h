// Sends an opened booster as "item_receive" (mask 44) of type "skins_booster", amount 1.
#pragma once

#include <string_view>

#include "app/types/ECostType.h"
#include "platform/di/Inject.h"
#include "services/analytics/core/Analytic.h"

namespace Dravik::Analytics {

class BoostersAnalytics final {
public:
    using Inject = platform::di::Inject<Analytic&>;
    explicit BoostersAnalytics(Analytic& analytic) : _analytic(analytic) {}

    // A booster the player got, and what it cost.
    void CollectAnalytics(std::string_view boosterId, int cost, std::string_view costType,
                          std::string_view placement);
    // The same with the cost kind, sent as its lower-case member name.
    void CollectAnalytics(std::string_view boosterId, int cost, app::ECostType costType,
                          std::string_view placement);

private:
    Analytic& _analytic;
};

}  // namespace Dravik::Analytics
