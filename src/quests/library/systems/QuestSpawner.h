// Spawns a collection's quests when it activates: a copy of every quest config, in config order,
// made into a quest and added to the container. Spawned quests stay when the collection goes.
#pragma once

#include <string>

#include "platform/di/Inject.h"
#include "quests/library/systems/IQuestModule.h"

namespace Dravik::Quests {

class QuestFactory;
class QuestsCollectionConfigs;
class QuestsContainer;

class QuestSpawner final : public IQuestModule {
public:
    using Inject = platform::di::Inject<QuestsContainer&, QuestFactory&, const QuestsCollectionConfigs&>;
    using Interfaces = platform::di::Interfaces<IQuestModule>;

    QuestSpawner(QuestsContainer& questsContainer, QuestFactory& questFactory,
                 const QuestsCollectionConfigs& questsCollections)
        : _questsContainer(questsContainer),
          _questFactory(questFactory),
          _questsCollections(questsCollections) {}

    // Throws std::logic_error when the id (ignoring letter case) matches no collection, or several.
    void Activate(const std::string& collectionId) override;
    void Deactivate(const std::string&) override {}

private:
    QuestsContainer& _questsContainer;
    QuestFactory& _questFactory;
    const QuestsCollectionConfigs& _questsCollections;
};

}  // namespace Dravik::Quests
