/*
 * Forwards events from the quest and trophy-road services to a fixed list of analytics handlers.
 * Subscriptions have two lifetimes: Initialize makes the global ones for quest state, progress and
 * reward state, while Activate and Deactivate manage those for a collection's reset timer and
 * points. The latter are stored by collection id, so that Deactivate can undo one collection and
 * Dispose can undo whatever is still active. Both trophy-road services may be null and are checked
 * before use.
 */
#include "quests/library/analytics/QuestsAnalyticsBridge.h"

#include "quests/library/analytics/IQuestsAnalyticsHandler.h"
#include "quests/library/analytics/ITrophyRoadPointsEvents.h"
#include "quests/library/analytics/ITrophyRoadRewardEvents.h"
#include "quests/library/systems/QuestStateHandler.h"
#include "quests/library/systems/QuestsStateUpdater.h"
#include "quests/library/timer/QuestResetTimerService.h"

namespace Dravik::Quests {

// Handlers and services are borrowed, not owned. Handler pointers are called without a null check,
// so the list must not contain null.
QuestsAnalyticsBridge::QuestsAnalyticsBridge(
    std::vector<Analytics::IQuestsAnalyticsHandler*> analyticsHandlers,
    QuestsStateUpdater& questsStateUpdater, QuestStateHandler& questStateHandler,
    Timer::QuestResetTimerService& questResetTimerService,
    Analytics::ITrophyRoadPointsEvents* trophyRoadPointsService,
    Analytics::ITrophyRoadRewardEvents* rewardEntityStateUpdater)
    : _analyticsHandlers(std::move(analyticsHandlers)),
      _questsStateUpdater(questsStateUpdater),
      _questStateHandler(questStateHandler),
      _questResetTimerService(questResetTimerService),
      _trophyRoadPointsService(trophyRoadPointsService),
      _rewardEntityStateUpdater(rewardEntityStateUpdater) {}

void QuestsAnalyticsBridge::Initialize() {
    // The callbacks capture this, so Dispose has to remove them before the bridge is destroyed.
    _stateSubscription = _questsStateUpdater.QuestStateChanged.Subscribe([this](QuestWrapper& quest) {
        for (auto* handler : _analyticsHandlers) {
            handler->TrackQuestStateChanged(quest);
        }
    });
    // A count going from 2 to 3 arrives as current 3 and previous 2; both are ints, so a swap
    // would go unnoticed by the compiler.
    _progressSubscription = _questStateHandler.QuestProgressChanged.Subscribe(
        [this](QuestWrapper& quest, int current, int previous) {
            for (auto* handler : _analyticsHandlers) {
                handler->TrackQuestProgressChanged(quest, current, previous);
            }
        });
    if (_rewardEntityStateUpdater != nullptr) {
        _rewardSubscription = _rewardEntityStateUpdater->RewardStateChangedEvent().Subscribe(
            [this](TrophyRoad::TrophyRoadRewardWrapper& reward) {
                for (auto* handler : _analyticsHandlers) {
                    handler->TrackTrophyRoadRewardStateChanged(reward);
                }
            });
    }
}

void QuestsAnalyticsBridge::Dispose() {
    _questsStateUpdater.QuestStateChanged.Unsubscribe(_stateSubscription);
    _questStateHandler.QuestProgressChanged.Unsubscribe(_progressSubscription);
    if (_rewardEntityStateUpdater != nullptr) {
        _rewardEntityStateUpdater->RewardStateChangedEvent().Unsubscribe(_rewardSubscription);
    }
    _stateSubscription = _progressSubscription = _rewardSubscription = 0;
    // Unsubscribe does not change the map, so it can be walked here and cleared afterwards;
    // calling Deactivate instead would erase the element being visited.
    for (const auto& [collectionId, subscriptions] : _activeQuestCollectionIds) {
        Unsubscribe(collectionId, subscriptions);
    }
    _activeQuestCollectionIds.clear();
}

// Calls Get without asking Has first, so the collection's timer must already exist when this runs.
void QuestsAnalyticsBridge::Activate(const std::string& questCollectionId) {
    CollectionSubscriptions subscriptions;
    subscriptions.reset = _questResetTimerService.Get(questCollectionId)
                              .Reset.Subscribe([this](const std::string& collectionId) {
                                  for (auto* handler : _analyticsHandlers) {
                                      handler->TrackQuestCollectionReset(collectionId);
                                  }
                              });
    // Without a points event the stored points id stays 0.
    if (auto* points = PointsEvent(questCollectionId)) {
        subscriptions.points = points->Subscribe([this](int amount, const std::string& collectionId) {
            for (auto* handler : _analyticsHandlers) {
                handler->TrackTrophyRoadPointsChanged(amount, collectionId);
            }
        });
    }
    _activeQuestCollectionIds[questCollectionId] = subscriptions;
}

void QuestsAnalyticsBridge::Deactivate(const std::string& questCollectionId) {
    const auto found = _activeQuestCollectionIds.find(questCollectionId);
    if (found == _activeQuestCollectionIds.end()) {
        return;
    }
    // Both arguments refer into the map's element, so the erase must come after this call.
    Unsubscribe(found->first, found->second);
    _activeQuestCollectionIds.erase(found);
}

void QuestsAnalyticsBridge::TrackQuestCollectionOpened(const std::string& questCollectionId) {
    for (auto* handler : _analyticsHandlers) {
        handler->TrackQuestCollectionOpened(questCollectionId);
    }
}

// Null has two causes: no trophy road is bound, or the collection has no points holder.
platform::Event<int, const std::string&>* QuestsAnalyticsBridge::PointsEvent(
    const std::string& questCollectionId) {
    return _trophyRoadPointsService != nullptr
               ? _trophyRoadPointsService->PointsAmountChangedOf(questCollectionId)
               : nullptr;
}

// Looks both events up again by id instead of keeping pointers from Activate, which would dangle
// once the collection is disposed.
void QuestsAnalyticsBridge::Unsubscribe(const std::string& questCollectionId,
                                        const CollectionSubscriptions& subscriptions) {
    // A collection disposed before the bridge has no timer or points holder left to undo.
    if (_questResetTimerService.Has(questCollectionId)) {
        _questResetTimerService.Get(questCollectionId).Reset.Unsubscribe(subscriptions.reset);
    }
    if (auto* points = PointsEvent(questCollectionId)) {
        points->Unsubscribe(subscriptions.points);
    }
}

}  // namespace Dravik::Quests
