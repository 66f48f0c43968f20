/*
 * Finds the one collection config that matches an activated id and fills the quest container from
 * it through the quest factory.
 */
#include "quests/library/systems/QuestSpawner.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "quests/library/config/QuestsCollectionConfig.h"
#include "quests/library/model/QuestFactory.h"
#include "quests/library/model/QuestsContainer.h"

namespace Dravik::Quests {

namespace {

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    // This form of std::equal is false for texts of different lengths. The unsigned char
    // parameters keep negative char values out of std::tolower, which is not defined for them.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

void QuestSpawner::Activate(const std::string& collectionId) {
    const QuestsCollectionConfig* collection = nullptr;
    for (const QuestsCollectionConfig& candidate : _questsCollections.Collections()) {
        if (EqualsIgnoringCase(candidate.Id(), collectionId)) {
            // The search goes on past the first match to catch a second one; both throws come
            // before any quest is added.
            if (collection != nullptr) {
                throw std::logic_error("QuestSpawner->Activate: several collections have the id '" +
                                       collectionId + "'");
            }
            collection = &candidate;
        }
    }
    if (collection == nullptr) {
        throw std::logic_error("QuestSpawner->Activate: no collection has the id '" + collectionId + "'");
    }
    for (const QuestConfig& questConfig : collection->Quests()) {
        // Quests take the id as the config spells it, not as the caller did.
        _questsContainer.Add(_questFactory.Create(questConfig.Clone(), collection->Id()));
    }
}

}  // namespace Dravik::Quests
