// Every change of a quest's state, and QuestStateChanged. The state rule: a collected quest is
// COLLECTED; else one whose requirements are all completed (or that has none) is COMPLETED; else
// AVAILABLE. The rule never yields NONE.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/di/Inject.h"
#include "quests/library/model/EQuestState.h"

namespace Dravik::Quests {

class QuestWrapper;
class QuestsContainer;

class QuestsStateUpdater {
public:
    using Inject = platform::di::Inject<QuestsContainer&>;
    explicit QuestsStateUpdater(QuestsContainer& questsContainer) : _questsContainer(questsContainer) {}
    QuestsStateUpdater(const QuestsStateUpdater&) = delete;
    QuestsStateUpdater& operator=(const QuestsStateUpdater&) = delete;

    [[nodiscard]] static EQuestState GetRuleState(const QuestWrapper& questWrapper);

    // The rule's state when it differs, with no event (a quest being made).
    void SetupQuestState(QuestWrapper& questWrapper);
    // The rule's state, with the event when it changed.
    void UpdateQuestState(QuestWrapper& questWrapper);
    // COLLECTED whatever the current state, with the event when it changed.
    void CollectQuest(QuestWrapper& questWrapper);
    // Every quest of the collection, enabled or not: each requirement counted up to its target one
    // saved step at a time, then the rule's state.
    void MarkAllQuestsAsCompleted(const std::string& questTypeId);
    // Resets the quest, fills its counts for COMPLETED or COLLECTED, sets the state and raises the
    // event even when the state did not change.
    void ChangeQuestStateForce(QuestWrapper& questWrapper, EQuestState questState);

    // The quest whose state changed.
    platform::Event<QuestWrapper&> QuestStateChanged;

private:
    void TryChangeQuestState(QuestWrapper& questWrapper, EQuestState questState, bool silent);

    QuestsContainer& _questsContainer;
};

}  // namespace Dravik::Quests
