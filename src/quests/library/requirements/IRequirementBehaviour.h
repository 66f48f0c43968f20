// Counts one kind of requirement from one kind of game event: requirements are connected and
// disconnected one by one, and a matching event raises RepeatCountIncreased for each connected
// requirement it matches. A behaviour never changes a count itself. A behaviour whose events come by
// the hundred in a frame may hold its counts and report them together, as one report of several.
#pragma once

#include "platform/core/Event.h"

namespace Dravik::Quests {

class QuestRequirementWrapper;
class QuestWrapper;

class IRequirementBehaviour {
public:
    virtual ~IRequirementBehaviour() = default;
    // Connects the requirement when its data is of the kind this behaviour counts.
    virtual void TrySubscribe(QuestWrapper& quest, QuestRequirementWrapper& questRequirementWrapper) = 0;
    // Disconnects it when it is of that kind and connected.
    virtual void TryUnsubscribe(QuestRequirementWrapper& questRequirementWrapper) = 0;
    // Reports the counts held for the frame's end now; nothing when none are held.
    virtual void ReportPendingCounts() = 0;

    // (quest, requirement, times): the requirement counted times times (at least once).
    platform::Event<QuestWrapper&, QuestRequirementWrapper&, int> RepeatCountIncreased;
};

}  // namespace Dravik::Quests
