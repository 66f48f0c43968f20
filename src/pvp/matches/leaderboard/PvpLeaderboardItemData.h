// One row of a league's local leaderboard, and the leaderboard's size (rows of one league with the
// player; at least 2, so a league always has an opponent to pin). Plain values.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace brevok::Pvp {

enum class ELeaderboardPlayerType { NONE = 0, PLAYER = 10, OTHER = 20, FRIEND = 30 };

struct PvpLeaderboardItemData {
    std::string Nickname;
    int TotalScores = 0;
    int League = 0;
    int Scores = 0;
    std::int64_t LastGameTime = 0;
    ELeaderboardPlayerType PlayerType = ELeaderboardPlayerType::NONE;
    int Place = -1;

    bool operator==(const PvpLeaderboardItemData&) const = default;
};

struct PvpLeaderboardsConfig {
    int ItemsInLeagueCount = 10;
    [[nodiscard]] static PvpLeaderboardsConfig Load(const nlohmann::json& json, const std::string& source);
};

}  // namespace brevok::Pvp
