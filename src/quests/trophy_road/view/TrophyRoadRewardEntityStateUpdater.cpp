/*
 * Keeps the look of shown rewards in step with reported state changes and with the displayed
 * points. A newly shown reward and a change of points both end in UpdateEntityState, which can
 * only grant the claimable look. OnRewardStateChanged is the separate path that applies whatever
 * state the wrapper has and then announces it. Points subscriptions are kept by collection id from
 * Activate until Deactivate or Dispose.
 */
#include "quests/trophy_road/view/TrophyRoadRewardEntityStateUpdater.h"

#include "quests/trophy_road/model/TrophyRoadRewardWrapper.h"
#include "quests/trophy_road/points/TrophyRoadPointsHandler.h"
#include "quests/trophy_road/points/TrophyRoadPointsService.h"
#include "quests/trophy_road/view/TrophyRoadRewardEntitiesContainer.h"
#include "quests/trophy_road/view/UITrophyRoadRewardEntity.h"

namespace Dravik::Quests::TrophyRoad {

TrophyRoadRewardEntityStateUpdater::TrophyRoadRewardEntityStateUpdater(
    TrophyRoadRewardEntitiesContainer& entitiesContainer, TrophyRoadPointsService& pointsService)
    : _entitiesContainer(entitiesContainer), _pointsService(pointsService) {}

void TrophyRoadRewardEntityStateUpdater::Initialize() {
    _spawnedSubscription = _entitiesContainer.Spawned.Subscribe(
        [this](UITrophyRoadRewardEntity&, TrophyRoadRewardWrapper& wrapper) {
            // A collection without points is skipped, and its reward keeps the look it was shown
            // with. Otherwise the current points are applied at once, without waiting for their
            // next change.
            if (_pointsService.Has(wrapper.CollectionId())) {
                UpdateEntityState(wrapper, _pointsService.Get(wrapper.CollectionId()).FakePoints());
            }
        });
}

void TrophyRoadRewardEntityStateUpdater::Dispose() {
    _entitiesContainer.Spawned.Unsubscribe(_spawnedSubscription);
    _spawnedSubscription = 0;
    // Covers collections that were never deactivated. Where a collection's points are gone there
    // is nothing to unsubscribe from, and the id is just dropped.
    for (const auto& [collectionId, subscription] : _fakePointsSubscriptions) {
        if (_pointsService.Has(collectionId)) {
            _pointsService.Get(collectionId).FakePointsAmountChanged.Unsubscribe(subscription);
        }
    }
    _fakePointsSubscriptions.clear();
}

void TrophyRoadRewardEntityStateUpdater::Activate(const std::string& collectionId) {
    // Get is called without asking Has first, so the collection's points are expected to exist
    // before activation.
    _fakePointsSubscriptions[collectionId] =
        _pointsService.Get(collectionId)
            .FakePointsAmountChanged.Subscribe(
                [this](int points, const std::string&) { OnFakePointsAmountChanged(points); });
}

void TrophyRoadRewardEntityStateUpdater::Deactivate(const std::string& collectionId) {
    const auto found = _fakePointsSubscriptions.find(collectionId);
    // Deactivating a collection that has no subscription does nothing.
    if (found == _fakePointsSubscriptions.end()) {
        return;
    }
    if (_pointsService.Has(collectionId)) {
        _pointsService.Get(collectionId).FakePointsAmountChanged.Unsubscribe(found->second);
    }
    _fakePointsSubscriptions.erase(found);
}

void TrophyRoadRewardEntityStateUpdater::OnRewardStateChanged(TrophyRoadRewardWrapper& wrapper) {
    // A reward that is not on screen has no entity, but its change is still announced below.
    if (UITrophyRoadRewardEntity* entity = _entitiesContainer.GetUIEntity(wrapper)) {
        entity->SetState(wrapper.State());
    }
    RewardStateChanged.Invoke(wrapper);
}

// Reaching the threshold exactly is enough: for 100 points to claim, 80 changes nothing and 100
// gives the look. Points that drop again do not take the look back, as this method never sets any
// other state.
void TrophyRoadRewardEntityStateUpdater::UpdateEntityState(TrophyRoadRewardWrapper& wrapper, int points) {
    // Only a reward a tap would claim takes the claimable look; a LOCKED one whose lowered threshold
    // the points pass keeps its look until a collected quest makes it AVAILABLE.
    if (wrapper.State() != ETrophyRewardState::AVAILABLE || points < wrapper.GetPointsToClaim()) {
        return;
    }
    if (UITrophyRoadRewardEntity* entity = _entitiesContainer.GetUIEntity(wrapper)) {
        entity->SetState(ETrophyRewardState::AVAILABLE);
    }
}

void TrophyRoadRewardEntityStateUpdater::OnFakePointsAmountChanged(int points) {
    // The entities of one road are shown at a time; copied since a look change may show or hide some.
    const std::vector<TrophyRoadRewardWrapper*> shown = _entitiesContainer.RewardWrappers();
    // The same points are tested against each shown reward: with 120 points and thresholds of 50,
    // 100 and 200, the first two get the look if they are AVAILABLE and the third is left alone.
    for (TrophyRoadRewardWrapper* wrapper : shown) {
        UpdateEntityState(*wrapper, points);
    }
}

}  // namespace Dravik::Quests::TrophyRoad
