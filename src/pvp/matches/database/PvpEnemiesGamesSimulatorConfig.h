// The background games' pace: seconds between passes, the rest range an opponent needs since its
// last game (seconds), and the chances to play and to win. The "simulator" page sets them. Loaded
// from configs/pvp/simulator.json.
#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

namespace brevok::Pvp {

struct PvpEnemiesGamesSimulatorConfig {
    float SimulateDelay = 10.0f;
    glm::vec2 SimulateFightsDelay{60.0f, 300.0f};
    float FightProbability = 0.5f;
    float WinProbability = 0.5f;

    [[nodiscard]] static PvpEnemiesGamesSimulatorConfig Load(const nlohmann::json& json,
                                                             const std::string& source);
};

}  // namespace brevok::Pvp
