// The PvP levels a match is drawn from: each an id and the asset key of its template, played at
// stage 0. Loaded from configs/pvp/levels.json ({"levels":[{"id","level"}]}); an entry without an
// id or a key is logged with its place and skipped. At least one level is needed to play.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/levels/LevelConfig.h"

namespace brevok::Pvp {

struct PvpLevelsConfigs {
    std::vector<Gameplays::LevelConfig> Levels;

    [[nodiscard]] static PvpLevelsConfigs Load(const nlohmann::json& json, const std::string& source);
};

}  // namespace brevok::Pvp
