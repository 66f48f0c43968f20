/*
 * Builds a reward's wrapper on the shared points provider and store, and hands it over after Load
 * has run, so a caller gets no wrapper whose saved state is still unread.
 */
#include "quests/trophy_road/model/TrophyRoadRewardsFactory.h"

#include "quests/trophy_road/model/TrophyRoadRewardWrapper.h"

namespace Dravik::Quests::TrophyRoad {

std::unique_ptr<TrophyRoadRewardWrapper> TrophyRoadRewardsFactory::Create(
    const TrophyRoadRewardConfig& rewardConfig, const std::string& collectionId) const {
    auto wrapper = std::make_unique<TrophyRoadRewardWrapper>(rewardConfig, collectionId,
                                                             _unreachablePointsProvider, _store);
    wrapper->Load();
    return wrapper;
}

}  // namespace Dravik::Quests::TrophyRoad
