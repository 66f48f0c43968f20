/*
 * Flattens a live quest into the values its views need, reading the quest without changing it.
 */
#include "quests/library/model/QuestDataExtractor.h"

#include "quests/library/model/QuestWrapper.h"

namespace Dravik::Quests {

QuestData QuestDataExtractor::Extract(const QuestWrapper& questWrapper) {
    int total = 0;
    int completed = 0;
    // With targets 3 and 5 and counts 4 and 2, total is 8 and completed is 6; without requirements
    // both stay 0.
    for (const auto& requirement : questWrapper.QuestRequirementsToComplete()) {
        total += requirement->TargetRepeatCount();
        completed += requirement->CurrentRepeatCount();
    }
    return QuestData(questWrapper.Id(), questWrapper.QuestState(), total, completed,
                     questWrapper.LocalizedDescription().Term, questWrapper.TrophyRewardAmount(),
                     questWrapper.QuestsCollectionId(), questWrapper.LocalizedGOUnavailable(),
                     questWrapper.QuestClickData());
}

}  // namespace Dravik::Quests
