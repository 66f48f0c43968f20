/*
 * Stores quests once and keeps plain pointers to them in several indexes. Add fills the indexes,
 * and the lookups hand out their lists or a filtered copy.
 */
#include "quests/library/model/QuestsContainer.h"

namespace Dravik::Quests {

QuestWrapper& QuestsContainer::Add(std::unique_ptr<QuestWrapper> questWrapper) {
    // Taken before the move, after which questWrapper is null.
    QuestWrapper& quest = *questWrapper;
    _owned.push_back(std::move(questWrapper));
    _questWrappersByCollectionId[quest.QuestsCollectionId()].push_back(&quest);
    _allQuestWrappers.push_back(&quest);
    // Targets are read only here, so a quest must be loaded before it is added or it is missing
    // from this index.
    for (const auto& target : quest.Targets()) {
        const BaseQuestTargetData& entry = *target;
        // typeid on the dereferenced entry yields the derived type, not the base; Load has already
        // dropped null entries.
        _questWrappersByTargetType[std::type_index(typeid(entry))].push_back(&quest);
    }
    return quest;
}

const std::vector<QuestWrapper*>& QuestsContainer::GetAllByType(const std::string& collectionId) const {
    auto found = _questWrappersByCollectionId.find(collectionId);
    // The shared empty list does not grow if the id is added later.
    return found == _questWrappersByCollectionId.end() ? _empty : found->second;
}

std::vector<QuestWrapper*> QuestsContainer::GetVisibleQuestsByType(const std::string& collectionId) const {
    std::vector<QuestWrapper*> visible;
    for (QuestWrapper* quest : GetAllByType(collectionId)) {
        const EQuestState state = quest->QuestState();
        if (quest->IsEnabled() && (state == EQuestState::AVAILABLE || state == EQuestState::COMPLETED ||
                                   state == EQuestState::COLLECTED)) {
            visible.push_back(quest);
        }
    }
    return visible;
}

const std::vector<QuestWrapper*>& QuestsContainer::GetByTargetType(std::type_index type) const {
    auto found = _questWrappersByTargetType.find(type);
    return found == _questWrappersByTargetType.end() ? _empty : found->second;
}

}  // namespace Dravik::Quests
