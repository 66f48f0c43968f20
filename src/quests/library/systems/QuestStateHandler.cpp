#include "quests/library/systems/QuestStateHandler.h"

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
    if (_activationCount == 0) {
        _countSubscription = _questsRequirementsSystem.RepeatCountIncreased.Subscribe(
            [this](QuestWrapper& quest, QuestRequirementWrapper& requirement) {
                OnRepeatCountIncreased(quest, requirement);
            });
        _stateSubscription = _questsStateUpdater.QuestStateChanged.Subscribe(
            [this](QuestWrapper& quest) { OnQuestStateChanged(quest); });
    }
    ++_activationCount;
}

void QuestStateHandler::DisposeSystem(const std::string&) {
    --_activationCount;
    if (_activationCount == 0) {
        _questsRequirementsSystem.RepeatCountIncreased.Unsubscribe(_countSubscription);
        _questsStateUpdater.QuestStateChanged.Unsubscribe(_stateSubscription);
        _countSubscription = 0;
        _stateSubscription = 0;
    }
}

void QuestStateHandler::Activate(const std::string& collectionId) {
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
    if (_questResetTimerService.Has(collectionId)) {
        _questResetTimerService.Get(collectionId).Reset.Unsubscribe(found->second);
    }
    _resetSubscriptions.erase(found);
}

void QuestStateHandler::Dispose() {
    while (!_resetSubscriptions.empty()) {
        Deactivate(_resetSubscriptions.begin()->first);
    }
    if (_activationCount > 0) {
        _questsRequirementsSystem.RepeatCountIncreased.Unsubscribe(_countSubscription);
        _questsStateUpdater.QuestStateChanged.Unsubscribe(_stateSubscription);
        _activationCount = 0;
    }
}

void QuestStateHandler::IncreaseRepeatCount(QuestWrapper& questWrapper) {
    for (const auto& requirement : questWrapper.QuestRequirementsToComplete()) {
        if (!requirement->IsCompleted()) {
            OnRepeatCountIncreased(questWrapper, *requirement);
            return;
        }
    }
}

void QuestStateHandler::DecreaseRepeatCount(QuestWrapper& questWrapper) {
    for (const auto& requirement : questWrapper.QuestRequirementsToComplete()) {
        if (requirement->CurrentRepeatCount() > 0) {
            const int previous = SumOfCounts(questWrapper);
            requirement->DecrementRepeatCount();
            _questsStateUpdater.UpdateQuestState(questWrapper);
            QuestProgressChanged.Invoke(questWrapper, SumOfCounts(questWrapper), previous);
            return;
        }
    }
}

void QuestStateHandler::OnRepeatCountIncreased(QuestWrapper& quest, QuestRequirementWrapper& requirement) {
    if (quest.QuestState() != EQuestState::AVAILABLE) {
        return;
    }
    const int previous = SumOfCounts(quest);
    requirement.IncrementRepeatCount();
    // While this requirement is short of its target the rule still says AVAILABLE.
    if (requirement.IsCompleted()) {
        _questsStateUpdater.UpdateQuestState(quest);
    }
    // One count is +1 on the sum.
    QuestProgressChanged.Invoke(quest, previous + 1, previous);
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
