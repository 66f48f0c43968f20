// Operations on a whole quest or collection: collect, reset, complete all.
#pragma once

#include <string>

#include "platform/di/Inject.h"

namespace Dravik::Quests {

class QuestWrapper;
class QuestsContainer;
class QuestsRequirementsSystem;
class QuestsStateUpdater;

class QuestsProvider {
public:
    using Inject = platform::di::Inject<QuestsStateUpdater&, QuestsRequirementsSystem&, QuestsContainer&>;
    QuestsProvider(QuestsStateUpdater& questsStateUpdater, QuestsRequirementsSystem& questsRequirementsSystem,
                   QuestsContainer& questsContainer)
        : _questsStateUpdater(questsStateUpdater),
          _questsRequirementsSystem(questsRequirementsSystem),
          _questsContainer(questsContainer) {}
    QuestsProvider(const QuestsProvider&) = delete;
    QuestsProvider& operator=(const QuestsProvider&) = delete;

    // The quest becomes COLLECTED.
    void CollectQuest(QuestWrapper& questWrapper);
    // The collection reset: requirements disconnected, every quest reset (an enabled one then takes
    // its rule state with the event), the enabled quests' requirements connected again.
    void ResetAllQuestsByType(const std::string& questTypeId);
    // Every quest completed (developer page); the collection's requirements are disconnected.
    void MarkAllQuestsAsCompleted(const std::string& questTypeId);

private:
    QuestsStateUpdater& _questsStateUpdater;
    QuestsRequirementsSystem& _questsRequirementsSystem;
    QuestsContainer& _questsContainer;
};

}  // namespace Dravik::Quests
