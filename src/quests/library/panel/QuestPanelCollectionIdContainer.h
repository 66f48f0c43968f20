// The collection a quest panel shows, bound in the panel's own container.
#pragma once

#include <string>

namespace Dravik::Quests {

class QuestPanelCollectionIdContainer {
public:
    explicit QuestPanelCollectionIdContainer(std::string collectionId)
        : _collectionId(std::move(collectionId)) {}
    [[nodiscard]] const std::string& CollectionId() const { return _collectionId; }

private:
    std::string _collectionId;
};

}  // namespace Dravik::Quests
