/*
 * Keeps each wrapper in one owning list and in two lists of plain pointers. The wrappers live on
 * the heap, so those pointers stay valid when the vectors grow.
 */
#include "quests/trophy_road/model/TrophyRoadRewardsContainer.h"

#include "quests/trophy_road/model/TrophyRoadRewardWrapper.h"

namespace Dravik::Quests::TrophyRoad {

// Defined here, where the wrapper type is complete, as unique_ptr needs to delete it.
TrophyRoadRewardsContainer::TrophyRoadRewardsContainer() = default;
TrophyRoadRewardsContainer::~TrophyRoadRewardsContainer() = default;

TrophyRoadRewardWrapper& TrophyRoadRewardsContainer::Add(std::unique_ptr<TrophyRoadRewardWrapper> wrapper) {
    // Taken before the move, which empties the pointer; the argument must not be null.
    TrophyRoadRewardWrapper& added = *wrapper;
    _owned.push_back(std::move(wrapper));
    _rewardWrappersByCollectionId[added.CollectionId()].push_back(&added);
    _allRewardWrappers.push_back(&added);
    return added;
}

const std::vector<TrophyRoadRewardWrapper*>& TrophyRoadRewardsContainer::Get(
    const std::string& collectionId) const {
    const auto found = _rewardWrappersByCollectionId.find(collectionId);
    // The shared empty member lets an unknown collection return a reference that stays valid.
    return found == _rewardWrappersByCollectionId.end() ? _empty : found->second;
}

}  // namespace Dravik::Quests::TrophyRoad
