// "roulette_action": one event per wheel action with a snapshot of the wheel's state and the
// action's own parameters, to the regional analytics and the cloud. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "app/types/ECostType.h"
#include "services/analytics/core/AnalyticsParameters.h"

namespace Dravik::Analytics {
class Analytic;
}

namespace brevok::App::LuckyWheel {

class LuckyWheelRewardConfig;

// The wheel's state at the moment of an event.
struct LuckyWheelAnalyticsState {
    int Tickets = 0;
    bool IsFreeSpinAvailable = false;
    int PitySpinsLeft = 0;
    int SpinsToday = 0;
};

class LuckyWheelAnalytics {
public:
    static constexpr std::string_view EventName = "roulette_action";

    static void TrackOpen(Dravik::Analytics::Analytic& analytic, const LuckyWheelAnalyticsState& state,
                          std::string_view placement);
    static void TrackClose(Dravik::Analytics::Analytic& analytic, const LuckyWheelAnalyticsState& state,
                           int durationSeconds, int sessionSpins);
    static void TrackGetTickets(Dravik::Analytics::Analytic& analytic, const LuckyWheelAnalyticsState& state,
                                std::string_view placement);
    static void TrackSpin(Dravik::Analytics::Analytic& analytic, const LuckyWheelAnalyticsState& state,
                          app::ECostType costType, const LuckyWheelRewardConfig& sector, bool isGuaranteed);
    static void TrackClaim(Dravik::Analytics::Analytic& analytic, const LuckyWheelAnalyticsState& state,
                           app::ECostType costType, int amount, int claimNumber);
    static void TrackAction(Dravik::Analytics::Analytic& analytic, std::string_view action,
                            const LuckyWheelAnalyticsState& state,
                            Dravik::Analytics::AnalyticsParameters params);
    // The cost type's member name in lower case ("free", "ads", "wheel_ticket").
    [[nodiscard]] static std::string ToKey(app::ECostType costType);
};

}  // namespace brevok::App::LuckyWheel
