/*
 * Stores a collection's parts and finds a quest by a linear search in list order.
 */
#include "quests/library/config/QuestsCollectionConfig.h"

namespace Dravik::Quests {

QuestsCollectionConfig::QuestsCollectionConfig(
    std::string id, std::shared_ptr<const Timer::BaseQuestTimerConfig> questTimerConfig,
    QuestAvailableLevelConfig questAvailableLevelConfig, std::vector<QuestConfig> quests)
    : _id(std::move(id)),
      _questTimerConfig(std::move(questTimerConfig)),
      _questAvailableLevelConfig(questAvailableLevelConfig),
      _quests(std::move(quests)) {}

bool QuestsCollectionConfig::TryGetConfig(const std::string& questId, QuestConfig*& questConfig) {
    // Iterates by reference, so the pointer handed out leads to the stored quest and changes
    // through it persist. If two quests share an id, the later one is never found.
    for (QuestConfig& quest : _quests) {
        if (quest.Id() == questId) {
            questConfig = &quest;
            return true;
        }
    }
    questConfig = nullptr;
    return false;
}

}  // namespace Dravik::Quests
