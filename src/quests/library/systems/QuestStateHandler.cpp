/*
 * Turns reported counts into quest progress and state. Counts arrive from the requirements
 * system's relay or from IncreaseRepeatCount, and both end in OnRepeatCountIncreased, which raises
 * the requirement, has the state updater re-evaluate the quest on the completing count, and
 * announces the new sum. InitializeSystem and DisposeSystem hold one pair of subscriptions for all
 * collections, while Activate and Deactivate hold one timer subscription per collection.
 */
#include "quests/library/systems/QuestStateHandler.h"

#include <algorithm>

#include "quests/library/model/QuestWrapper.h"
#include "quests/library/requirements/QuestsRequirementsSystem.h"
#include "quests/library/systems/QuestsProvider.h"
#include "quests/library/systems/QuestsStateUpdater.h"
#include "quests/library/timer/QuestResetTimerService.h"

namespace Dravik::Quests {

namespace {

int SumOfCounts(const QuestWrapper& quest) {
    int sum = 0;
    for (const auto& requirement : quest.QuestRequirementsToComplete()) {
        sum += requirement->CurrentRepeatCount();
    }
    return sum;
}

// True when every requirement of the quest but the given one has reached its target.
bool OthersCompleted(const QuestWrapper& quest, const QuestRequirementWrapper& counted) {
    for (const auto& requirement : quest.QuestRequirementsToComplete()) {
        if (requirement.get() != &counted && !requirement->IsCompleted()) {
            return false;
        }
    }
    return true;
}

}  // namespace

QuestStateHandler::QuestStateHandler(QuestsStateUpdater& questsStateUpdater,
                                     QuestsRequirementsSystem& questsRequirementsSystem,
                                     Timer::QuestResetTimerService& questResetTimerService,
                                     QuestsProvider& questsProvider)
    : _questsStateUpdater(questsStateUpdater),
      _questsRequirementsSystem(questsRequirementsSystem),
      _questResetTimerService(questResetTimerService),
      _questsProvider(questsProvider) {}

void QuestStateHandler::InitializeSystem(const std::string&) {
    // Both events cover the quests of all collections, so only the first one subscribes;
    // subscribing per collection would take each count several times.
    if (_activationCount == 0) {
        _countSubscription = _questsRequirementsSystem.RepeatCountIncreased.Subscribe(
            [this](QuestWrapper& quest, QuestRequirementWrapper& requirement, int times) {
                OnRepeatCountIncreased(quest, requirement, times);
            });
        _stateSubscription = _questsStateUpdater.QuestStateChanged.Subscribe(
            [this](QuestWrapper& quest) { OnQuestStateChanged(quest); });
    }
    ++_activationCount;
}

void QuestStateHandler::DisposeSystem(const std::string&) {
    --_activationCount;
    // The controller disposes after every module's Deactivate, so the held counts that the
    // requirements system reports in its own Deactivate still arrive here.
    if (_activationCount == 0) {
        _questsRequirementsSystem.RepeatCountIncreased.Unsubscribe(_countSubscription);
        _questsStateUpdater.QuestStateChanged.Unsubscribe(_stateSubscription);
        _countSubscription = 0;
        _stateSubscription = 0;
    }
}

void QuestStateHandler::Activate(const std::string& collectionId) {
    // The id is kept per collection because Deactivate needs it to unsubscribe from that
    // collection's timer.
    _resetSubscriptions[collectionId] =
        _questResetTimerService.Get(collectionId).Reset.Subscribe([this](const std::string& id) {
            OnReset(id);
        });
}

void QuestStateHandler::Deactivate(const std::string& collectionId) {
    auto found = _resetSubscriptions.find(collectionId);
    if (found == _resetSubscriptions.end()) {
        return;
    }
    // When the service has no timer for the collection, there is nothing to unsubscribe from and
    // only the entry is dropped.
    if (_questResetTimerService.Has(collectionId)) {
        _questResetTimerService.Get(collectionId).Reset.Unsubscribe(found->second);
    }
    // Dispose passes a reference to this entry's own key, so collectionId must not be used after
    // the erase.
    _resetSubscriptions.erase(found);
}

void QuestStateHandler::Dispose() {
    while (!_resetSubscriptions.empty()) {
        Deactivate(_resetSubscriptions.begin()->first);
    }
    if (_activationCount > 0) {
        _questsRequirementsSystem.RepeatCountIncreased.Unsubscribe(_countSubscription);
        _questsStateUpdater.QuestStateChanged.Unsubscribe(_stateSubscription);
        // At zero, a second Dispose unsubscribes nothing.
        _activationCount = 0;
    }
}

void QuestStateHandler::IncreaseRepeatCount(QuestWrapper& questWrapper) {
    for (const auto& requirement : questWrapper.QuestRequirementsToComplete()) {
        if (!requirement->IsCompleted()) {
            // With requirements at 2 of 2 and 0 of 3, the second goes to 1 of 3. The count is
            // still refused when the quest is not AVAILABLE.
            OnRepeatCountIncreased(questWrapper, *requirement, 1);
            return;
        }
    }
}

void QuestStateHandler::DecreaseRepeatCount(QuestWrapper& questWrapper) {
    for (const auto& requirement : questWrapper.QuestRequirementsToComplete()) {
        if (requirement->CurrentRepeatCount() > 0) {
            const int previous = SumOfCounts(questWrapper);
            requirement->DecrementRepeatCount();
            // The state is brought up to date before the event, so listeners see the state that
            // fits the lowered sum.
            _questsStateUpdater.UpdateQuestState(questWrapper);
            QuestProgressChanged.Invoke(questWrapper, SumOfCounts(questWrapper), previous);
            return;
        }
    }
}

void QuestStateHandler::OnRepeatCountIncreased(QuestWrapper& quest, QuestRequirementWrapper& requirement,
                                               int times) {
    // A completed quest stays connected until it is collected, so its reports still arrive and are
    // dropped here.
    if (quest.QuestState() != EQuestState::AVAILABLE || times <= 0) {
        return;
    }
    const int previous = SumOfCounts(quest);
    // While another requirement is short of its target, no count of this one completes the quest.
    const int toComplete =
        OthersCompleted(quest, requirement)
            ? std::max(1, requirement.TargetRepeatCount() - requirement.CurrentRepeatCount())
            : 0;
    if (toComplete == 0 || times < toComplete) {
        requirement.IncrementRepeatCount(times);
        QuestProgressChanged.Invoke(quest, previous + times, previous);
        return;
    }
    // The counts before the completing one, then that one with the state change; the rest of the
    // report finds the quest COMPLETED and is not taken.
    if (toComplete > 1) {
        // A report of 4 at 3 of 5, in a quest with no other requirement, raises (4, 3) here and
        // (5, 4) below; the other two counts are dropped.
        requirement.IncrementRepeatCount(toComplete - 1);
        QuestProgressChanged.Invoke(quest, previous + toComplete - 1, previous);
        // A listener of the event just raised may have changed the quest's state, and the
        // completing count is then not taken. For the same reason the sum is read afresh below.
        if (quest.QuestState() != EQuestState::AVAILABLE) {
            return;
        }
    }
    const int beforeLast = SumOfCounts(quest);
    requirement.IncrementRepeatCount(1);
    // Listeners of the last progress event find the quest's state already updated.
    _questsStateUpdater.UpdateQuestState(quest);
    QuestProgressChanged.Invoke(quest, beforeLast + 1, beforeLast);
}

void QuestStateHandler::OnQuestStateChanged(QuestWrapper& quest) {
    if (quest.IsCollected()) {
        _questsRequirementsSystem.UnsubscribeFromAllQuestRequirements(quest);
    }
}

void QuestStateHandler::OnReset(const std::string& collectionId) {
    _questsProvider.ResetAllQuestsByType(collectionId);
}

}  // namespace Dravik::Quests
