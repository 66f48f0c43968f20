/*
 * Keeps the requirements of active collections connected to the behaviours and passes the counts
 * those raise on to one event. Activate starts the relay with the first collection and connects
 * that collection's enabled quests; a behaviour's report then runs through the relay to the
 * listeners of RepeatCountIncreased. The connect and disconnect methods share one set of connected
 * requirements, and the activation count tells Activate and Deactivate when to switch the relay.
 */
#include "quests/library/requirements/QuestsRequirementsSystem.h"

#include "quests/library/model/QuestsContainer.h"

namespace Dravik::Quests {

QuestsRequirementsSystem::QuestsRequirementsSystem(QuestsContainer& questsContainer,
                                                   std::vector<IRequirementBehaviour*> requirementBehaviours)
    : _questsContainer(questsContainer), _requirementBehaviours(std::move(requirementBehaviours)) {}

void QuestsRequirementsSystem::Activate(const std::string& collectionId) {
    // One relay serves all the collections together; a second set of subscriptions would raise
    // each count twice.
    if (_activationCount == 0) {
        SubscribeRelay();
    }
    ++_activationCount;
    SubscribeToAllQuestsRequirements(collectionId);
}

void QuestsRequirementsSystem::Deactivate(const std::string& collectionId) {
    // Held counts reach the quests while they are relayed.
    ReportPendingCounts();
    --_activationCount;
    // With two active collections the count goes from 2 to 1 here, and the relay stays up for the
    // other one.
    if (_activationCount == 0) {
        UnsubscribeRelay();
    }
    UnsubscribeFromAllRequirementsByType(collectionId);
}

void QuestsRequirementsSystem::LateTick() {
    ReportPendingCounts();
}

void QuestsRequirementsSystem::Dispose() {
    ReportPendingCounts();
    // After the last Deactivate the subscription list is already empty, and this call does
    // nothing.
    UnsubscribeRelay();
}

void QuestsRequirementsSystem::ReportPendingCounts() {
    for (IRequirementBehaviour* behaviour : _requirementBehaviours) {
        behaviour->ReportPendingCounts();
    }
}

void QuestsRequirementsSystem::SubscribeToAllQuestsRequirements(const std::string& collectionType) {
    for (QuestWrapper* quest : _questsContainer.GetAllByType(collectionType)) {
        if (quest->IsEnabled()) {
            SubscribeToQuestCompleteRequirements(*quest);
        }
    }
}

void QuestsRequirementsSystem::SubscribeToQuestCompleteRequirements(QuestWrapper& quest) {
    for (const auto& requirement : quest.QuestRequirementsToComplete()) {
        // The set holds addresses and owns nothing. insert gives false for a requirement already
        // in it, so calling this again for a quest with three connected requirements makes no
        // TrySubscribe call.
        if (!_subscribedCompleteRequirements.insert(requirement.get()).second) {
            continue;
        }
        for (IRequirementBehaviour* behaviour : _requirementBehaviours) {
            behaviour->TrySubscribe(quest, *requirement);
        }
    }
}

void QuestsRequirementsSystem::UnsubscribeFromAllQuestRequirements(QuestWrapper& quest) {
    for (const auto& requirement : quest.QuestRequirementsToComplete()) {
        // Leaving the set is what lets a later subscribe call connect the requirement again.
        _subscribedCompleteRequirements.erase(requirement.get());
        for (IRequirementBehaviour* behaviour : _requirementBehaviours) {
            behaviour->TryUnsubscribe(*requirement);
        }
    }
}

void QuestsRequirementsSystem::UnsubscribeFromAllRequirementsByType(const std::string& collectionType) {
    for (QuestWrapper* quest : _questsContainer.GetAllByType(collectionType)) {
        UnsubscribeFromAllQuestRequirements(*quest);
    }
}

void QuestsRequirementsSystem::UnsubscribeFromAllRequirements() {
    for (QuestWrapper* quest : _questsContainer.AllQuestWrappers()) {
        UnsubscribeFromAllQuestRequirements(*quest);
    }
}

bool QuestsRequirementsSystem::IsSubscribed(const QuestRequirementWrapper& requirement) const {
    return _subscribedCompleteRequirements.contains(&requirement);
}

void QuestsRequirementsSystem::SubscribeRelay() {
    for (IRequirementBehaviour* behaviour : _requirementBehaviours) {
        _relaySubscriptions.push_back(behaviour->RepeatCountIncreased.Subscribe(
            [this](QuestWrapper& quest, QuestRequirementWrapper& requirement, int times) {
                // Counts held from earlier events go first (a report's own round holds none).
                ReportPendingCounts();
                RepeatCountIncreased.Invoke(quest, requirement, times);
            }));
    }
}

void QuestsRequirementsSystem::UnsubscribeRelay() {
    // Entry i was pushed for behaviour i in SubscribeRelay, so the ids fit only while the
    // behaviour list keeps its order.
    for (std::size_t i = 0; i < _relaySubscriptions.size(); ++i) {
        _requirementBehaviours[i]->RepeatCountIncreased.Unsubscribe(_relaySubscriptions[i]);
    }
    _relaySubscriptions.clear();
}

}  // namespace Dravik::Quests
