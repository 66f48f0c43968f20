/*
 * Builds a quest and passes its ownership to the caller.
 */
#include "quests/library/model/QuestFactory.h"

#include "quests/library/systems/QuestsStateUpdater.h"

namespace Dravik::Quests {

std::unique_ptr<QuestWrapper> QuestFactory::Create(QuestConfig questConfig,
                                                   const std::string& questsCollectionId) {
    auto quest = std::make_unique<QuestWrapper>(std::move(questConfig), questsCollectionId, _saver);
    quest->Load();
    // Runs after Load, so the counts and the collected flag are already in the quest.
    _questsStateUpdater.SetupQuestState(*quest);
    return quest;
}

}  // namespace Dravik::Quests
