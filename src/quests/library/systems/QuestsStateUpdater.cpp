/*
 * Derives a quest's state from its collected flag and requirements, and writes it to the quest.
 * Ordinary changes pass through TryChangeQuestState, which drops a change to the state already
 * held. Setup and the forced change write the state directly, the first without an event and the
 * second with one in every case.
 */
#include "quests/library/systems/QuestsStateUpdater.h"

#include "quests/library/model/QuestsContainer.h"

namespace Dravik::Quests {

EQuestState QuestsStateUpdater::GetRuleState(const QuestWrapper& questWrapper) {
    if (questWrapper.IsCollected()) {
        return EQuestState::COLLECTED;
    }
    // One open requirement decides: with two of three completed the quest is AVAILABLE. An empty
    // list falls through to COMPLETED.
    for (const auto& requirement : questWrapper.QuestRequirementsToComplete()) {
        if (!requirement->IsCompleted()) {
            return EQuestState::AVAILABLE;
        }
    }
    return EQuestState::COMPLETED;
}

void QuestsStateUpdater::SetupQuestState(QuestWrapper& questWrapper) {
    const EQuestState state = GetRuleState(questWrapper);
    if (state != questWrapper.QuestState()) {
        questWrapper.ChangeState(state);
    }
}

void QuestsStateUpdater::UpdateQuestState(QuestWrapper& questWrapper) {
    TryChangeQuestState(questWrapper, GetRuleState(questWrapper), false);
}

void QuestsStateUpdater::CollectQuest(QuestWrapper& questWrapper) {
    TryChangeQuestState(questWrapper, EQuestState::COLLECTED, false);
}

void QuestsStateUpdater::MarkAllQuestsAsCompleted(const std::string& questTypeId) {
    for (QuestWrapper* quest : _questsContainer.GetAllByType(questTypeId)) {
        for (const auto& requirement : quest->QuestRequirementsToComplete()) {
            // Ends only once IsCompleted turns true, so each increment has to bring the
            // requirement nearer its target.
            while (!requirement->IsCompleted()) {
                requirement->IncrementRepeatCount();
            }
        }
        TryChangeQuestState(*quest, GetRuleState(*quest), false);
    }
}

void QuestsStateUpdater::ChangeQuestStateForce(QuestWrapper& questWrapper, EQuestState questState) {
    // Reset comes first because it would otherwise undo the counts and state set below.
    questWrapper.Reset();
    if (questState == EQuestState::COMPLETED || questState == EQuestState::COLLECTED) {
        for (const auto& requirement : questWrapper.QuestRequirementsToComplete()) {
            requirement->SetMaxRepeatCount();
        }
    }
    questWrapper.ChangeState(questState);
    QuestStateChanged.Invoke(questWrapper);
}

void QuestsStateUpdater::TryChangeQuestState(QuestWrapper& questWrapper, EQuestState questState,
                                             bool silent) {
    if (questWrapper.QuestState() == questState) {
        return;
    }
    // The state is written before the event, so handlers read the new one.
    questWrapper.ChangeState(questState);
    if (!silent) {
        QuestStateChanged.Invoke(questWrapper);
    }
}

}  // namespace Dravik::Quests
