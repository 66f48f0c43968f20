// The action of a quest's button: an AVAILABLE quest runs its GO actions; a quest that is COMPLETED
// then (already, or by those actions) is collected. Any other state does nothing.
#pragma once

#include "platform/di/Inject.h"

namespace Dravik::Quests {

class QuestClickBehaviourProvider;
class QuestWrapper;
class QuestsProvider;

class QuestClickController {
public:
    using Inject = platform::di::Inject<QuestsProvider&, QuestClickBehaviourProvider&>;
    QuestClickController(QuestsProvider& questsProvider, QuestClickBehaviourProvider& questClickBehaviourProvider)
        : _questsProvider(questsProvider), _questClickBehaviourProvider(questClickBehaviourProvider) {}
    QuestClickController(const QuestClickController&) = delete;
    QuestClickController& operator=(const QuestClickController&) = delete;

    void TryExecute(QuestWrapper& questWrapper);

private:
    QuestsProvider& _questsProvider;
    QuestClickBehaviourProvider& _questClickBehaviourProvider;
};

}  // namespace Dravik::Quests
