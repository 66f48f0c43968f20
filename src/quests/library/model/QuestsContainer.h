// Owns every spawned quest and indexes them by collection id and by the runtime type of their
// target entries. Indexes only grow; the lists handed out are live and stay valid for the
// container's life (callers must not change them).
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "quests/library/model/QuestWrapper.h"

namespace Dravik::Quests {

class QuestsContainer {
public:
    QuestsContainer() = default;
    QuestsContainer(const QuestsContainer&) = delete;
    QuestsContainer& operator=(const QuestsContainer&) = delete;

    // Takes the quest and enters it in every index; a quest with two targets of one type is listed
    // twice under that type.
    QuestWrapper& Add(std::unique_ptr<QuestWrapper> questWrapper);

    // Every quest in spawn order.
    [[nodiscard]] const std::vector<QuestWrapper*>& AllQuestWrappers() const { return _allQuestWrappers; }
    // The collection's quests in spawn order; empty for an unknown id.
    [[nodiscard]] const std::vector<QuestWrapper*>& GetAllByType(const std::string& collectionId) const;
    // The collection's enabled quests in AVAILABLE, COMPLETED or COLLECTED, in spawn order.
    [[nodiscard]] std::vector<QuestWrapper*> GetVisibleQuestsByType(const std::string& collectionId) const;
    // The quests holding a target entry of that runtime type; empty for an unknown type.
    [[nodiscard]] const std::vector<QuestWrapper*>& GetByTargetType(std::type_index type) const;

private:
    std::vector<std::unique_ptr<QuestWrapper>> _owned;
    std::unordered_map<std::string, std::vector<QuestWrapper*>> _questWrappersByCollectionId;
    std::vector<QuestWrapper*> _allQuestWrappers;
    std::unordered_map<std::type_index, std::vector<QuestWrapper*>> _questWrappersByTargetType;
    const std::vector<QuestWrapper*> _empty{};
};

}  // namespace Dravik::Quests
