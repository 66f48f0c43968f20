// The player's league at the start of a PvP battle, saved as the block "pvp_level_league" and sent
// as "league" with the battle's events.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "services/analytics/core/BaseAnalyticsEventData.h"
#include "services/analytics/saves/ISerializedAnalyticsEventData.h"

namespace brevok::Pvp::Analytics {

class PvpLeagueAnalyticsEventData final : public Dravik::Analytics::BaseAnalyticsEventData,
                                          public Dravik::Analytics::ISerializedAnalyticsEventData {
public:
    static constexpr std::string_view PREFS_KEY = "pvp_level_league";
    PvpLeagueAnalyticsEventData() = default;
    explicit PvpLeagueAnalyticsEventData(int league) : _league(league) {}
    void GetData(Dravik::Analytics::AnalyticsParameters& data) const override;
    [[nodiscard]] int League() const { return _league; }
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(PvpLeagueAnalyticsEventData, _league)

private:
    int _league = 0;
};

}  // namespace brevok::Pvp::Analytics
