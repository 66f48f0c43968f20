/*
 * Fills the starter's settings from a JSON record and decides from live quest data whether the
 * tutorial may start. ShouldStart caches nothing, so each call reflects the quest states of that
 * moment.
 */
#include "quests/game/tutorials/ClaimQuestsRewardTutorialStarter.h"

#include "menu/tutorials/TutorialStarterConfigReader.h"
#include "menu/tutorials/TutorialsConfigs.h"
#include "quests/library/model/EQuestState.h"
#include "quests/library/model/QuestWrapper.h"
#include "quests/library/model/QuestsContainer.h"
#include "quests/library/systems/QuestSystemsController.h"

namespace brevok::App::Tutorials {

ClaimQuestsRewardTutorialStarterConfig ClaimQuestsRewardTutorialStarterConfig::Load(const nlohmann::json& record,
                                                                                    std::string_view source) {
    ClaimQuestsRewardTutorialStarterConfig config;
    platform::JsonRecordReader reader(record, std::string(source), "ClaimQuestsRewardTutorialStarterConfig");
    // One reader serves both the common starter fields and the three specific ones, so they all
    // sit in the same flat record.
    Dravik::Tutorials::ReadStarterConfig(reader, config);
    reader.Read("quest_id", config._questId);
    reader.Read("quest_collection_id", config._questCollectionId);
    reader.Read("is_require_quests", config._isRequireQuests);
    return config;
}

bool ClaimQuestsRewardTutorialStarter::ShouldStart() const {
    if (!IsEnabled()) {
        return false;
    }
    const std::string& collectionId = StarterConfig.QuestCollectionId();
    // With the flag off, the activity check is skipped and a completed quest of an inactive
    // collection still qualifies.
    if (StarterConfig.isRequireQuests() && !_questSystemsController.IsActive(collectionId)) {
        return false;
    }
    for (const Dravik::Quests::QuestWrapper* quest : _questsContainer.GetAllByType(collectionId)) {
        if (Dravik::Tutorials::EqualsIgnoreCase(quest->Id(), StarterConfig.QuestId())) {
            // The first id match gives the final answer, so when it is in another state the loop
            // does not go on to look for a completed one.
            return quest->QuestState() == Dravik::Quests::EQuestState::COMPLETED;
        }
    }
    return false;
}

}  // namespace brevok::App::Tutorials
