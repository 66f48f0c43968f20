// The parameters of one leaderboard action, in this order: "action", "league_name", "points" (the
// score over what the next league needs, "120/300") and "place" (0-based).
#pragma once

#include <string>

#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace brevok::Pvp::Analytics {

class PvpLeaderboardActionAnalyticsEventData final : public Dravik::Analytics::BaseAnalyticsEventData {
public:
    PvpLeaderboardActionAnalyticsEventData(std::string action, std::string leagueName, std::string points,
                                           int place)
        : _action(std::move(action)),
          _leagueName(std::move(leagueName)),
          _points(std::move(points)),
          _place(place) {}

    void GetData(Dravik::Analytics::AnalyticsParameters& data) const override;

private:
    std::string _action;
    std::string _leagueName;
    std::string _points;
    int _place = 0;
};

}  // namespace brevok::Pvp::Analytics
