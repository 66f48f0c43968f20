/*
 * Entry points that leave state changes to the state updater and pair the collection-wide ones
 * with connecting or disconnecting requirements.
 */
#include "quests/library/systems/QuestsProvider.h"

#include "quests/library/model/QuestsContainer.h"
#include "quests/library/requirements/QuestsRequirementsSystem.h"
#include "quests/library/systems/QuestsStateUpdater.h"

namespace Dravik::Quests {

void QuestsProvider::CollectQuest(QuestWrapper& questWrapper) {
    _questsStateUpdater.CollectQuest(questWrapper);
}

void QuestsProvider::ResetAllQuestsByType(const std::string& questTypeId) {
    _questsRequirementsSystem.UnsubscribeFromAllRequirementsByType(questTypeId);
    for (QuestWrapper* quest : _questsContainer.GetAllByType(questTypeId)) {
        quest->Reset();
        // A disabled quest stays as Reset left it; it takes its rule state when
        // QuestTargetController enables it.
        if (quest->IsEnabled()) {
            _questsStateUpdater.UpdateQuestState(*quest);
        }
    }
    _questsRequirementsSystem.SubscribeToAllQuestsRequirements(questTypeId);
}

void QuestsProvider::MarkAllQuestsAsCompleted(const std::string& questTypeId) {
    // Counts rise while requirements may still be connected; the disconnect comes after.
    _questsStateUpdater.MarkAllQuestsAsCompleted(questTypeId);
    _questsRequirementsSystem.UnsubscribeFromAllRequirementsByType(questTypeId);
}

}  // namespace Dravik::Quests
