// The collections file (configs/quests.json):
//   {"collections": [{"id": "daily_quest",
//                     "timer": {"type": "daily", "triggerTime": "04:00:00"}
//                            | {"type": "weekly", "triggerDay": 1, "triggerTime": "04:00:00"},
//                     "openFromLevelNumber": 2,
//                     "quests": [{"id": "...", "isActive": true, "weight": 1, "trophyRewardAmount": 10,
//                                 "targets": [{"type": "..."}], "requirements": [{"type": "...", ...}],
//                                 "clickBehaviours": [{"type": "..."}],
//                                 "localizedGOUnavailable": "term", "localizedDescription": "term"}]}]}
// Entries of a type the registry does not know, a timer of unknown type and a trigger time not in
// "hh:mm:ss" are logged with their place in the file and left out (the collection then has no timer).
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "quests/library/config/QuestsCollectionConfig.h"

namespace Dravik::Quests {

class QuestDataTypeRegistry;

class QuestsConfigFile {
public:
    [[nodiscard]] static QuestsCollectionConfigs Load(const nlohmann::json& root, const std::string& source,
                                                      const QuestDataTypeRegistry& types);
};

}  // namespace Dravik::Quests
