// Which leagues a player meets: row k of league deltas serves a net record (wins minus losses) of
// k, records below 0 using row 0 and records past the last row the last row; and the search view's
// two waits (seconds). The "search_opponents" page replaces the rows. Loaded from
// configs/pvp/search_opponents.json.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

namespace brevok::Pvp {

struct EnemiesLeaguesConfig {
    std::vector<int> LeagueDeltas;
};

class PvpSearchOpponentsConfig {
public:
    glm::vec2 FindOpponentsDelay{0.5f, 1.5f};
    glm::vec2 AcceptOpponentsDelay{0.5f, 1.0f};

    void SetBalance(std::vector<EnemiesLeaguesConfig> rows) { _enemiesLeaguesConfigs = std::move(rows); }
    [[nodiscard]] const std::vector<EnemiesLeaguesConfig>& Rows() const { return _enemiesLeaguesConfigs; }
    // The deltas of the row for a net record; at least one row must exist.
    [[nodiscard]] const std::vector<int>& GetEnemiesLeaguesConfig(int winsLosesCount) const;

    [[nodiscard]] static PvpSearchOpponentsConfig Load(const nlohmann::json& json, const std::string& source);

private:
    std::vector<EnemiesLeaguesConfig> _enemiesLeaguesConfigs{{{0}}};
};

}  // namespace brevok::Pvp
