/*
 * Keeps one click subscription for each reward entity while it is shown. The container's Spawned
 * event adds an entry to a map keyed by the entity's address and Despawned removes it. A tap goes
 * to OnClicked, which finds the wrapper, announces the tap and then claims the reward if it is
 * available. Entities shown before Initialize are not followed.
 */
#include "quests/trophy_road/view/TrophyRoadRewardClickController.h"

#include "quests/trophy_road/model/TrophyRoadRewardWrapper.h"
#include "quests/trophy_road/services/TrophyRoadProvider.h"
#include "quests/trophy_road/view/TrophyRoadRewardEntitiesContainer.h"
#include "quests/trophy_road/view/UITrophyRoadRewardEntity.h"

namespace Dravik::Quests::TrophyRoad {

void TrophyRoadRewardClickController::Initialize() {
    _spawnedSubscription = _entitiesContainer.Spawned.Subscribe(
        [this](UITrophyRoadRewardEntity& entity, TrophyRoadRewardWrapper&) {
            _clickSubscriptions[&entity] =
                entity.Clicked.Subscribe([this](UITrophyRoadRewardEntity& clicked) { OnClicked(clicked); });
        });
    _despawnedSubscription = _entitiesContainer.Despawned.Subscribe(
        [this](UITrophyRoadRewardEntity& entity, TrophyRoadRewardWrapper&) {
            // Looked up with find, since an entity shown before Initialize has no entry and must
            // not get an empty one.
            const auto found = _clickSubscriptions.find(&entity);
            if (found != _clickSubscriptions.end()) {
                entity.Clicked.Unsubscribe(found->second);
                _clickSubscriptions.erase(found);
            }
        });
}

void TrophyRoadRewardClickController::Dispose() {
    _entitiesContainer.Spawned.Unsubscribe(_spawnedSubscription);
    _entitiesContainer.Despawned.Unsubscribe(_despawnedSubscription);
    _spawnedSubscription = _despawnedSubscription = 0;
    // Entities still shown are the scene's and still alive: the container lists them.
    for (UITrophyRoadRewardEntity* entity : _entitiesContainer.RewardEntities()) {
        // The map's keys are pointers to const, so the entities come from the container and the
        // map supplies only the subscription ids.
        const auto found = _clickSubscriptions.find(entity);
        if (found != _clickSubscriptions.end()) {
            entity->Clicked.Unsubscribe(found->second);
        }
    }
    _clickSubscriptions.clear();
}

void TrophyRoadRewardClickController::OnClicked(UITrophyRoadRewardEntity& entity) {
    TrophyRoadRewardWrapper* wrapper = _entitiesContainer.GetRewardConfig(entity);
    // An entity that is no longer in the container has no wrapper, and its tap is ignored.
    if (wrapper == nullptr) {
        return;
    }
    // Listeners run before the state is read for the claim, so a state they change counts. A
    // LOCKED reward gets only the event; an AVAILABLE one gets the event and then the claim.
    Clicked.Invoke(entity, *wrapper);
    if (wrapper->State() == ETrophyRewardState::AVAILABLE) {
        _trophyRoadProvider.TryClaimReward(entity.QuestsCollectionId(), *wrapper, entity.Placement());
    }
}

}  // namespace Dravik::Quests::TrophyRoad
