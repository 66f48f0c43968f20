/*
 * Passes every matching reward through the factory into the container. The search goes on after a
 * match, so several roads of one collection end up in one list. Call it once per collection, since
 * each call adds wrappers again.
 */
#include "quests/trophy_road/model/TrophyRewardWrappersSpawner.h"

#include "quests/trophy_road/config/TrophyRoadConfig.h"
#include "quests/trophy_road/model/TrophyRoadRewardWrapper.h"
#include "quests/trophy_road/model/TrophyRoadRewardsContainer.h"
#include "quests/trophy_road/model/TrophyRoadRewardsFactory.h"

namespace Dravik::Quests::TrophyRoad {

void TrophyRewardWrappersSpawner::InitializeSystem(const std::string& collectionId) {
    for (const TrophyRoadConfig& road : _trophyRoadConfigs.Roads()) {
        if (road.CollectionId() != collectionId) {
            continue;
        }
        for (const TrophyRoadRewardConfig& reward : road.Rewards()) {
            _rewardsContainer.Add(_factory.Create(reward, collectionId));
        }
    }
}

}  // namespace Dravik::Quests::TrophyRoad
