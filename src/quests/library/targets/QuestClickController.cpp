#include "quests/library/targets/QuestClickController.h"

#include "quests/library/model/QuestWrapper.h"
#include "quests/library/systems/QuestsProvider.h"
#include "quests/library/targets/QuestClickBehaviourProvider.h"

namespace Dravik::Quests {

void QuestClickController::TryExecute(QuestWrapper& questWrapper) {
    if (questWrapper.QuestState() == EQuestState::AVAILABLE) {
        _questClickBehaviourProvider.Execute(questWrapper.QuestClickData());
    }
    // Read again: the GO actions may have completed the quest, and the same press collects it.
    if (questWrapper.QuestState() == EQuestState::COMPLETED) {
        _questsProvider.CollectQuest(questWrapper);
    }
}

}  // namespace Dravik::Quests
