/*
 * Drives the road from two events. A quest state change leads, for a collected quest, to points,
 * then newly opened rewards, then one commit; a timer reset leads to locking the road. The quest
 * subscription spans Initialize to Dispose, while the reset subscriptions are kept per collection
 * between Activate and Deactivate, with their ids in a map so they can be taken back.
 */
#include "quests/trophy_road/services/TrophyRoadStatesHandler.h"

#include "quests/library/model/QuestWrapper.h"
#include "quests/library/systems/QuestsStateUpdater.h"
#include "quests/library/timer/QuestResetTimerService.h"
#include "quests/trophy_road/model/TrophyRoadRewardWrapper.h"
#include "quests/trophy_road/model/TrophyRoadRewardsContainer.h"
#include "quests/trophy_road/services/TrophyRoadProvider.h"

namespace Dravik::Quests::TrophyRoad {

TrophyRoadStatesHandler::TrophyRoadStatesHandler(QuestsStateUpdater& questsStateUpdater,
                                                 TrophyRoadProvider& trophyRoadProvider,
                                                 TrophyRoadRewardsContainer& rewardsContainer,
                                                 Timer::QuestResetTimerService& questResetTimerService)
    : _questsStateUpdater(questsStateUpdater),
      _trophyRoadProvider(trophyRoadProvider),
      _rewardsContainer(rewardsContainer),
      _questResetTimerService(questResetTimerService) {}

void TrophyRoadStatesHandler::Initialize() {
    _stateSubscription = _questsStateUpdater.QuestStateChanged.Subscribe(
        [this](QuestWrapper& quest) { OnQuestStateChanged(quest); });
}

void TrophyRoadStatesHandler::Dispose() {
    _questsStateUpdater.QuestStateChanged.Unsubscribe(_stateSubscription);
    _stateSubscription = 0;
    for (const auto& [collectionId, subscription] : _resetSubscriptions) {
        // A collection whose timer is already gone has no event left to unsubscribe from; its id
        // is simply dropped by the clear below.
        if (_questResetTimerService.Has(collectionId)) {
            _questResetTimerService.Get(collectionId).Reset.Unsubscribe(subscription);
        }
    }
    _resetSubscriptions.clear();
}

// The collection's timer must exist by now. Pair each call with Deactivate: the map holds one id
// per collection, so a second Activate would replace the id needed to unsubscribe the first.
void TrophyRoadStatesHandler::Activate(const std::string& collectionId) {
    _resetSubscriptions[collectionId] =
        _questResetTimerService.Get(collectionId).Reset.Subscribe([this](const std::string& id) {
            OnReset(id);
        });
}

void TrophyRoadStatesHandler::Deactivate(const std::string& collectionId) {
    const auto found = _resetSubscriptions.find(collectionId);
    if (found == _resetSubscriptions.end()) {
        return;
    }
    if (_questResetTimerService.Has(collectionId)) {
        _questResetTimerService.Get(collectionId).Reset.Unsubscribe(found->second);
    }
    _resetSubscriptions.erase(found);
}

void TrophyRoadStatesHandler::OnQuestStateChanged(QuestWrapper& quest) {
    if (quest.QuestState() != EQuestState::COLLECTED) {
        return;
    }
    // Points go in before the rewards are checked, because the check reads the new total. With 70
    // points, a threshold of 80 and a quest worth 10, the reward opens on this very event; checked
    // first, it would stay LOCKED until a later one.
    _trophyRoadProvider.AddPoints(quest.QuestsCollectionId(), quest.TrophyRewardAmount());
    MarkAvailableRewards();
    // The quest's collected flag was written just before this event: it, the points and the
    // rewards they open land in this one commit.
    _trophyRoadProvider.SaveData();
}

// Takes AVAILABLE and CLAIMED rewards back to LOCKED too, so they can be earned again. The points
// are zeroed separately by TrophyRoadPointsHandler on the same Reset.
void TrophyRoadStatesHandler::OnReset(const std::string& collectionId) {
    _trophyRoadProvider.ChangeAllRewardsState(collectionId, ETrophyRewardState::LOCKED);
}

void TrophyRoadStatesHandler::MarkAvailableRewards() {
    // Goes through the rewards of all collections, not just the quest's. A LOCKED one has its
    // collection's points looked up, which throws if that collection is not active.
    for (TrophyRoadRewardWrapper* wrapper : _rewardsContainer.GetAllRewardWrappers()) {
        if (_trophyRoadProvider.CanMarkRewardAsAvailable(*wrapper)) {
            // One payment can open several rewards: going from 40 to 90 points opens those at 50
            // and 80. Committing is left to OnQuestStateChanged.
            _trophyRoadProvider.ChangeRewardState(*wrapper, ETrophyRewardState::AVAILABLE);
        }
    }
}

}  // namespace Dravik::Quests::TrophyRoad
