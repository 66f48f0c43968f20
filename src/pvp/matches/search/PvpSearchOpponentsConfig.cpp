/*
 * Reads the two waits and the rows of league deltas from JSON, and picks the row for a net record.
 * Loading starts from the defaults in the class and replaces the rows in one step at the end, so a
 * bad list leaves the default rows whole.
 */
#include "pvp/matches/search/PvpSearchOpponentsConfig.h"

#include <algorithm>
#include <cassert>

#include "platform/store/JsonRecordReader.h"
#include "pvp/matches/config/PvpJsonRanges.h"

namespace brevok::Pvp {

// With three rows, a record of 5 reads row 2 and a record of -4 reads row 0. The result refers
// into the config, so a later SetBalance makes it stale.
const std::vector<int>& PvpSearchOpponentsConfig::GetEnemiesLeaguesConfig(int winsLosesCount) const {
    assert(!_enemiesLeaguesConfigs.empty() && "PvpSearchOpponentsConfig: no rows of league deltas");
    const int last = static_cast<int>(_enemiesLeaguesConfigs.size()) - 1;
    return _enemiesLeaguesConfigs[static_cast<std::size_t>(std::clamp(winsLosesCount, 0, last))].LeagueDeltas;
}

PvpSearchOpponentsConfig PvpSearchOpponentsConfig::Load(const nlohmann::json& json,
                                                        const std::string& source) {
    PvpSearchOpponentsConfig config;
    platform::JsonRecordReader reader(json, source, "PvpSearchOpponentsConfig");
    ReadRange(reader, "find_opponents_delay", config.FindOpponentsDelay);
    ReadRange(reader, "accept_opponents_delay", config.AcceptOpponentsDelay);
    const nlohmann::json& rows = reader.Child("league_deltas");
    if (rows.is_null()) {
        return config;
    }
    std::vector<EnemiesLeaguesConfig> loaded;
    // One flag stops both loops at the first bad value: an empty row, or 1.5 inside a row, gives
    // up the whole list and not that row alone.
    bool valid = rows.is_array() && !rows.empty();
    for (std::size_t i = 0; valid && i < rows.size(); ++i) {
        valid = rows[i].is_array() && !rows[i].empty();
        EnemiesLeaguesConfig row;
        for (std::size_t j = 0; valid && j < rows[i].size(); ++j) {
            valid = rows[i][j].is_number_integer();
            if (valid) {
                row.LeagueDeltas.push_back(rows[i][j].get<int>());
            }
        }
        loaded.push_back(std::move(row));
    }
    if (!valid) {
        reader.Warn("'league_deltas' is not a list of non-empty lists of integers; default kept");
        return config;
    }
    config.SetBalance(std::move(loaded));
    return config;
}

}  // namespace brevok::Pvp
