/*
 * Reads the leaderboard's size from JSON into a config that starts out with the default of 10
 * rows.
 */
#include "pvp/matches/leaderboard/PvpLeaderboardItemData.h"

#include "platform/store/JsonRecordReader.h"

namespace brevok::Pvp {

PvpLeaderboardsConfig PvpLeaderboardsConfig::Load(const nlohmann::json& json, const std::string& source) {
    PvpLeaderboardsConfig config;
    platform::JsonRecordReader reader(json, source, "PvpLeaderboardsConfig");
    reader.Read("items_in_league_count", config.ItemsInLeagueCount);
    return config;
}

}  // namespace brevok::Pvp
