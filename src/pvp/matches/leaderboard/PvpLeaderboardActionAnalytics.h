// Sends "leaderbord_action" (so spelled) to the regional and cloud back ends (mask 12) with the
// common parameters; "points" is written "{score}/{required}".
#pragma once

#include <string_view>

namespace Dravik::Analytics {
class Analytic;
}

namespace brevok::Pvp::Analytics {

class PvpLeaderboardActionAnalytics final {
public:
    PvpLeaderboardActionAnalytics() = delete;

    static void TrackEvent(Dravik::Analytics::Analytic& analytic, std::string_view action,
                           std::string_view leagueName, int score, int required, int place);
};

}  // namespace brevok::Pvp::Analytics
