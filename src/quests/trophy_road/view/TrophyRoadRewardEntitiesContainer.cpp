/*
 * Tracks which entity shows which reward, with two maps for lookup in either direction and two
 * vectors for the order of showing. Add and Remove change all four before raising their event, so
 * a listener that queries the container sees the finished change. Keys are object addresses, and
 * neither entities nor wrappers are owned.
 */
#include "quests/trophy_road/view/TrophyRoadRewardEntitiesContainer.h"

#include <algorithm>

#include "quests/trophy_road/model/TrophyRoadRewardWrapper.h"
#include "quests/trophy_road/view/UITrophyRoadRewardEntity.h"

namespace Dravik::Quests::TrophyRoad {

void TrophyRoadRewardEntitiesContainer::Add(TrophyRoadRewardWrapper& wrapper,
                                            UITrophyRoadRewardEntity& entity) {
    _uiRewardByConfigs[&wrapper] = &entity;
    _configByUiRewards[&entity] = &wrapper;
    _rewardWrappers.push_back(&wrapper);
    _rewardEntities.push_back(&entity);
    // Raised last because listeners look the pair up: the state updater finds the entity through
    // GetUIEntity while handling this event.
    Spawned.Invoke(entity, wrapper);
}

void TrophyRoadRewardEntitiesContainer::RemoveAll() {
    // Takes the last element afresh each time, because Remove erases from this same vector and
    // runs listeners. Entities A, B, C leave as C, B, A.
    while (!_rewardEntities.empty()) {
        Remove(*_rewardEntities.back());
    }
}

void TrophyRoadRewardEntitiesContainer::Remove(UITrophyRoadRewardEntity& entity) {
    const auto found = _configByUiRewards.find(&entity);
    if (found == _configByUiRewards.end()) {
        // Not known: drop it from the list anyway so RemoveAll ends.
        std::erase(_rewardEntities, &entity);
        return;
    }
    // The wrapper is fetched before the erase, which invalidates the iterator.
    TrophyRoadRewardWrapper& wrapper = *found->second;
    _configByUiRewards.erase(found);
    _uiRewardByConfigs.erase(&wrapper);
    std::erase(_rewardWrappers, &wrapper);
    std::erase(_rewardEntities, &entity);
    // The lookups no longer find the pair at this point, so listeners must use the arguments they
    // are given.
    Despawned.Invoke(entity, wrapper);
}

UITrophyRoadRewardEntity* TrophyRoadRewardEntitiesContainer::GetUIEntity(
    const TrophyRoadRewardWrapper& wrapper) const {
    const auto found = _uiRewardByConfigs.find(&wrapper);
    return found == _uiRewardByConfigs.end() ? nullptr : found->second;
}

bool TrophyRoadRewardEntitiesContainer::TryGetUIEntity(const TrophyRoadRewardWrapper& wrapper,
                                                       UITrophyRoadRewardEntity*& entity) const {
    // The output is written on a miss too: it becomes null and does not keep its earlier value.
    entity = GetUIEntity(wrapper);
    return entity != nullptr;
}

TrophyRoadRewardWrapper* TrophyRoadRewardEntitiesContainer::GetRewardConfig(
    const UITrophyRoadRewardEntity& entity) const {
    const auto found = _configByUiRewards.find(&entity);
    return found == _configByUiRewards.end() ? nullptr : found->second;
}

bool TrophyRoadRewardEntitiesContainer::TryGetRewardConfig(const UITrophyRoadRewardEntity& entity,
                                                           TrophyRoadRewardWrapper*& wrapper) const {
    wrapper = GetRewardConfig(entity);
    return wrapper != nullptr;
}

}  // namespace Dravik::Quests::TrophyRoad
