/*
 * Finds a reward by walking the road in order, so among duplicate ids the first one wins.
 */
#include "quests/trophy_road/config/TrophyRoadConfig.h"

#include "platform/core/Log.h"

namespace Dravik::Quests::TrophyRoad {

bool TrophyRoadConfig::TryGetConfig(const std::string& id, TrophyRoadRewardConfig*& config) {
    for (TrophyRoadRewardConfig& reward : _rewards) {
        if (reward.Id() == id) {
            config = &reward;
            return true;
        }
    }
    // Clearing the out pointer keeps a caller that ignores the result from using an old reward.
    config = nullptr;
    platform::Log::Warning(
        "TrophyRoadConfig", "TryGetConfig",
        "TrophyRoadRewardConfig with id '" + id + "' not found in collection '" + _collectionId + "'");
    return false;
}

}  // namespace Dravik::Quests::TrophyRoad
