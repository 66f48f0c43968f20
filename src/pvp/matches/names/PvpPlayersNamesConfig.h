// The nicknames' settings: the pattern a player's nickname must match whole, the default
// nickname's format ({0} a number drawn from the range, upper bound exclusive), the names file
// among the assets, and the two probabilities. Loaded from configs/pvp/names.json.
#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

namespace brevok::Pvp {

struct PvpPlayersNamesConfig {
    std::string PlayerNicknameRegex = ".+";
    std::string DefaultNicknameFormat = "Player{0}";
    glm::ivec2 DefaultNicknameNumbersRange{1000, 10000};
    std::string NamesFileResourcesPath = "pvp/names.txt";
    float GenerateDefaultNicknameProbability = 0.0f;
    float GetRandomLineFromFileProbability = 0.5f;

    [[nodiscard]] static PvpPlayersNamesConfig Load(const nlohmann::json& json, const std::string& source);
};

}  // namespace brevok::Pvp
