/*
 * Starts from a default-built config and hands its fields to the JSON reader one by one, so the
 * defaults in the struct are the values in place before reading.
 */
#include "pvp/matches/database/PvpEnemiesGamesSimulatorConfig.h"

#include "platform/store/JsonRecordReader.h"
#include "pvp/matches/config/PvpJsonRanges.h"

namespace brevok::Pvp {

PvpEnemiesGamesSimulatorConfig PvpEnemiesGamesSimulatorConfig::Load(const nlohmann::json& json,
                                                                    const std::string& source) {
    PvpEnemiesGamesSimulatorConfig config;
    platform::JsonRecordReader reader(json, source, "PvpEnemiesGamesSimulatorConfig");
    reader.Read("simulate_delay", config.SimulateDelay);
    // The range has two components in a glm::vec2, hence the separate helper.
    ReadRange(reader, "simulate_fights_delay", config.SimulateFightsDelay);
    reader.Read("fight_probability", config.FightProbability);
    reader.Read("win_probability", config.WinProbability);
    return config;
}

}  // namespace brevok::Pvp
