// The trophy roads file (configs/trophy_roads.json):
//   {"roads": [{"collectionId": "daily_quest",
//               "rewards": [{"id": "r1", "pointsToClaim": 10,
//                            "rewards": [{"type": "...", ...}]}]}]}
// Items of a type the registry does not know are logged with their place in the file and left out.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "quests/trophy_road/config/TrophyRoadConfig.h"

namespace Dravik::Quests::TrophyRoad {

class TrophyRewardDataTypeRegistry;

class TrophyRoadConfigsFile {
public:
    [[nodiscard]] static TrophyRoadConfigs Load(const nlohmann::json& root, const std::string& source,
                                                const TrophyRewardDataTypeRegistry& types);
};

}  // namespace Dravik::Quests::TrophyRoad
