/*
 * Ties a quest's config to its saved progress. Load builds the requirement wrappers and reads the
 * flag, ChangeState moves the quest on, and Reset starts it over. After Load the state is still
 * NONE, even for a collected quest, until ChangeState is called.
 */
#include "quests/library/model/QuestWrapper.h"

#include "quests/library/model/QuestsDataSaver.h"

namespace Dravik::Quests {

QuestWrapper::QuestWrapper(QuestConfig questConfig, std::string questsCollectionId, QuestsDataSaver& saver)
    : _questConfig(std::move(questConfig)),
      _questsCollectionId(std::move(questsCollectionId)),
      _saver(saver),
      _questClickData(_questConfig.QuestClickBehaviours()) {}

// Appends to both lists, so it is meant to run once per quest.
void QuestWrapper::Load() {
    for (const auto& target : _questConfig.TargetData()) {
        if (target != nullptr) {
            _targets.push_back(target);
        }
    }
    for (const auto& requirement : _questConfig.RequirementsToComplete()) {
        if (requirement != nullptr) {
            _questRequirementsToComplete.push_back(
                std::make_unique<QuestRequirementWrapper>(requirement, Id(), _questsCollectionId, _saver));
        }
    }
    // The flag decides whether loaded counts stand: a stored count of 3 without a readable flag
    // goes back to 0.
    if (!_saver.TryLoadCollectedState(Id(), _questsCollectionId, _isCollected)) {
        Reset();
    }
}

void QuestWrapper::Reset() {
    for (const auto& requirement : _questRequirementsToComplete) {
        requirement->Reset();
    }
    _isCollected = false;
    _questState = EQuestState::NONE;
    ResetData.Invoke(*this);
}

void QuestWrapper::ChangeState(EQuestState questState) {
    _questState = questState;
    _isCollected = questState == EQuestState::COLLECTED;
    (void)_saver.TrySaveCollectedState(Id(), _questsCollectionId, _isCollected, true);
}

}  // namespace Dravik::Quests
